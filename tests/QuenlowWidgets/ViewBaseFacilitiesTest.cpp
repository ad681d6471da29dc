// The view base's registry look-ups, control enumeration, window-update locking, dropped files
// and placing a view by its parent.
#include "Exceptions.h"
#include "mvw.vForm.h"
#include "ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// Adds nothing to TvForm but its own meta-object. Q_OBJECT is what gives the class the separate
// name and staticMetaObject that the registry look-ups use; without it the view would report its
// base's.
class TvRegisteredView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
};

// No test creates one. It stands for a class that compiles but has no entry in the registry, so
// creating one anywhere in this program could break the look-ups that expect an error.
class TvNeverCreatedView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
};

class TvHostView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
};

class TvGuestView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
};

// Records each DropFiles call, so a test can tell a call with no files from no call at all.
class TvDropView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
  QList<std::pair<int, QStringList>> Drops;

  void DropFiles(int ACount, const QStringList& AFiles) override { Drops.append({ACount, AFiles}); }
};

class TvFailingDropView : public TvForm {
  Q_OBJECT

public:
  using TvForm::TvForm;
  // value(0) gives an empty string for an empty list, so the exception thrown is this one whatever
  // was dropped.
  void DropFiles(int, const QStringList& AFiles) override { throw Exception(QStringLiteral("Cannot open ") + AFiles.value(0)); }
};

}  // namespace

TEST(ViewRegistry, LooksUpTheLastViewOfAClassByNameAndByClass)
{
  // ensurePolished() polishes a view without showing it, and the look-ups follow only after that.
  // A view that is merely constructed is not what this test covers.
  auto first = std::make_unique<TvRegisteredView>();
  first->ensurePolished();
  TvRegisteredView second;
  second.ensurePolished();

  EXPECT_TRUE(TvForm::ExistsForms(QStringLiteral("TvRegisteredView")));
  EXPECT_TRUE(TvForm::ExistsForms(TvRegisteredView::staticMetaObject));
  // The first view is still alive, but the second was polished later and has taken over the entry
  // of their class.
  EXPECT_EQ(TvForm::GetVNames(QStringLiteral("TvRegisteredView")), &second);
  EXPECT_EQ(TvForm::GetVClasses(TvRegisteredView::staticMetaObject), &second);

  // Class names count letter case; a class never created is not there.
  struct Missing {
    const char* Name;
    std::function<void()> Lookup;
  };
  const Missing missing[] = {
      {"name in other case", [] { TvForm::GetVNames(QStringLiteral("tvregisteredview")); }},
      {"class never created", [] { TvForm::GetVClasses(TvNeverCreatedView::staticMetaObject); }},
      {"empty name", [] { TvForm::GetVNames(QString()); }},
  };
  for (const Missing& m : missing) {
    SCOPED_TRACE(m.Name);
    // Just EListError is caught. An exception of another type leaves the loop and fails the test,
    // and a look-up that returns normally reaches ADD_FAILURE.
    try {
      m.Lookup();
      ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Item not found"));
    }
  }
  EXPECT_FALSE(TvForm::ExistsForms(QStringLiteral("tvregisteredview")));
  EXPECT_FALSE(TvForm::ExistsForms(TvNeverCreatedView::staticMetaObject));

  // A destroyed view keeps its entry, which then reads as none.
  {
    // The third view takes over the entry and is destroyed at the end of this block. The second is
    // still alive then, yet the entry does not fall back to it. Callers therefore have two cases
    // to handle: EListError for a class without an entry, and a null pointer for an entry whose
    // view is gone.
    TvRegisteredView third;
    third.ensurePolished();
  }
  EXPECT_TRUE(TvForm::ExistsForms(TvRegisteredView::staticMetaObject));
  EXPECT_EQ(TvForm::GetVClasses(TvRegisteredView::staticMetaObject), nullptr);
}

TEST(ViewControls, EnumeratesDepthFirstEachControlBeforeItsChildren)
{
  TvForm view;
  auto* panel = new QWidget(&view);
  panel->setObjectName(QStringLiteral("Panel"));
  auto* edit = new QLineEdit(panel);
  edit->setObjectName(QStringLiteral("Edit"));
  auto* inner = new QWidget(panel);
  inner->setObjectName(QStringLiteral("Inner"));
  (new QLabel(inner))->setObjectName(QStringLiteral("Label"));
  (new QLineEdit(&view))->setObjectName(QStringLiteral("Last"));
  // A window owned by the view is not one of its controls; a plain object is no control at all.
  (new QWidget(&view, Qt::Dialog))->setObjectName(QStringLiteral("Dialog"));
  (new QObject(&view))->setObjectName(QStringLiteral("Object"));

  QStringList names;
  TvForm::EnumControls(&view, [&names](QWidget* AControl, const QString& AName) {
    EXPECT_EQ(AControl->objectName(), AName);
    names << AName;
  });
  // QLineEdit brings unnamed inner widgets of its own; only the named ones matter here.
  names.removeAll(QString());
  // Siblings come in the order they were created. Label, two levels below Panel, is still listed
  // before Last, because the whole of Panel's subtree is finished first.
  EXPECT_EQ(names, (QStringList{"Panel", "Edit", "Inner", "Label", "Last"}));

  TvForm::EnumControls(&view, nullptr);  // nothing to call: nothing happens
  // Without a root the callback must not run even once.
  TvForm::EnumControls(nullptr, [](QWidget*, const QString&) { ADD_FAILURE(); });
}

// The lock shows as updatesEnabled() being false on the window that holds the view, not on the
// view itself. BeginUpdate takes it and EndUpdate gives it back.
TEST(ViewUpdateLock, LocksTheWindowOnlyWhenTheViewCanTakeTheFocusAndNoOtherWindowIsLocked)
{
  struct Case {
    const char* Name;
    bool Shown;
    bool Enabled;
    bool OtherLocked;
    bool Locks;
  };
  const Case cases[] = {
      {"shown and enabled", true, true, false, true},
      {"hidden", false, true, false, false},
      {"disabled", true, false, false, false},
      {"another window locked", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QWidget window;
    auto* view = new TvForm(&window);
    new QVBoxLayout(&window);
    window.layout()->addWidget(view);
    // Disabling or not showing the window affects the view inside it too, which is how a view that
    // cannot take the focus is produced here.
    window.setEnabled(c.Enabled);
    if (c.Shown)
      window.show();
    TvForm other;
    other.show();
    // Has to come before the view's own BeginUpdate, so that the other window already holds the
    // lock when the view asks for it.
    if (c.OtherLocked)
      other.BeginUpdate();

    view->BeginUpdate();
    EXPECT_EQ(view->LockWindowsUpdate(), c.Locks);
    EXPECT_EQ(window.updatesEnabled(), !c.Locks);
    view->EndUpdate();
    EXPECT_TRUE(window.updatesEnabled());
    // LockWindowsUpdate() tells whether the last BeginUpdate took the lock. It stays true after
    // EndUpdate, so it cannot be read as "locked right now".
    EXPECT_EQ(view->LockWindowsUpdate(), c.Locks) << "the flag stays";
    EXPECT_EQ(other.updatesEnabled(), !c.OtherLocked) << "another window's lock is not this view's to end";
    other.EndUpdate();
    EXPECT_TRUE(other.updatesEnabled());
  }
}

TEST(ViewDroppedFiles, PassesTheLocalFilesOfTheExtensionSortedToDropFiles)
{
  // The list holds a duplicate, an upper-case extension, a dot that occurs only in a folder name,
  // another extension and a remote address, so each filter below has something to leave out.
  const QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/data/b.qdf")),
                         QUrl::fromLocalFile(QStringLiteral("/data/A.qdf")),
                         QUrl::fromLocalFile(QStringLiteral("/data/c.QDF")),
                         QUrl::fromLocalFile(QStringLiteral("/data.qdf/noext")),
                         QUrl::fromLocalFile(QStringLiteral("/data/b.qdf")),
                         QUrl::fromLocalFile(QStringLiteral("/data/layout.qff")),
                         QUrl(QStringLiteral("https://example.org/remote.qdf"))};
  struct Case {
    const char* Ext;
    QStringList Expected;
  };
  // For ".qdf" the matches are b, A and b again; the duplicate goes and "A" (65) sorts before "b"
  // (98). The extension is compared with its dot and by letter case, so "qdf" matches none. In the
  // last row "/data.qdf/noext" comes first because "." (46) sorts before "/" (47).
  const Case cases[] = {
      {".qdf", {"/data/A.qdf", "/data/b.qdf"}},
      {".QDF", {"/data/c.QDF"}},
      {"qdf", {}},
      {"", {"/data.qdf/noext", "/data/A.qdf", "/data/b.qdf", "/data/c.QDF", "/data/layout.qff"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Ext);
    TvDropView view;
    EXPECT_FALSE(view.EnableDropdownFiles());
    EXPECT_TRUE(view.DropDownFileExt().isEmpty());
    view.SetEnableDropdownFiles(true);
    EXPECT_TRUE(view.acceptDrops());
    view.SetDropDownFileExt(QString::fromLatin1(c.Ext));

    // The events keep just a pointer to the mime data, so it must outlive both of them.
    QMimeData mime;
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drop);
    EXPECT_TRUE(drop.isAccepted());
    // DropFiles is called once even when no file passes the filter, then with count 0 and an empty
    // list. The check must stop the test here, since the next lines index the first entry.
    ASSERT_EQ(view.Drops.size(), 1);
    EXPECT_EQ(view.Drops[0].first, c.Expected.size());
    EXPECT_EQ(view.Drops[0].second, c.Expected);
  }
}

// A drop arrives from the window system: a failure shows the standard error box and goes no
// further.
TEST(ViewDroppedFiles, AFailingDropIsShownInTheErrorBox)
{
  ScriptedSeams seams;
  TvFailingDropView view;
  view.SetEnableDropdownFiles(true);
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.qdf"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // The exception must not come out of sendEvent; if it did, the test would fail here before
  // reading the recorded errors.
  QApplication::sendEvent(&view, &drop);
  EXPECT_EQ(seams.Errors, QStringList{QStringLiteral("Cannot open /data/a.qdf")});
}

TEST(ViewDroppedFiles, AViewThatDoesNotAcceptDropsIgnoresThem)
{
  TvDropView view;
  // Switched on and off again, so that the test covers taking the acceptance back and not just the
  // initial state.
  view.SetEnableDropdownFiles(true);
  view.SetEnableDropdownFiles(false);
  EXPECT_FALSE(view.acceptDrops());
  QMimeData mime;
  mime.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/a.qdf"))});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  // Cleared first, so that an accepted event afterwards could only be the view's doing.
  enter.setAccepted(false);
  QApplication::sendEvent(&view, &enter);
  EXPECT_FALSE(enter.isAccepted());
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &drop);
  EXPECT_TRUE(view.Drops.isEmpty());

  // A drop of text only passes no files.
  view.SetEnableDropdownFiles(true);
  QMimeData text;
  text.setText(QStringLiteral("A1"));
  QDropEvent textDrop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&view, &textDrop);
  // Without any file addresses DropFiles is not called at all, unlike a drop whose files are all
  // filtered out, which still gives one call with count 0.
  EXPECT_TRUE(view.Drops.isEmpty());
}

TEST(ViewPlaceOnParent, EachFormFindsItsTargetAndThenCallsTheCallback)
{
  struct Case {
    const char* Name;
    // Places AGuest given the host view and the host's matching panel.
    std::function<void(TvGuestView& AGuest, TvHostView& AHost, QWidget* APanel)> Place;
  };
  // The first form gets the panel itself; the others must find it among the host's children. The
  // last two also find the host through the registry, which is why the host is polished before the
  // guest is placed.
  const Case cases[] = {
      {"by target", [](TvGuestView& g, TvHostView&, QWidget* p) { g.PlaceOnParent(p); }},
      {"by parent view", [](TvGuestView& g, TvHostView& h, QWidget*) { g.PlaceOnParent(&h); }},
      {"by parent class", [](TvGuestView& g, TvHostView&, QWidget*) { g.PlaceOnParent(TvHostView::staticMetaObject); }},
      {"by parent class name", [](TvGuestView& g, TvHostView&, QWidget*) { g.PlaceOnParent(QStringLiteral("TvHostView")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TvHostView host;
    host.setObjectName(QStringLiteral("vHost"));
    host.ensurePolished();
    // Only the second panel's name ends with the host's name, and letter case counts.
    auto* first = new QWidget(&host);
    first->setObjectName(QStringLiteral("PanelVHOST"));
    auto* panel = new QWidget(&host);
    panel->setObjectName(QStringLiteral("PanelvHost"));
    new QWidget(panel);
    host.show();

    // Created on the heap because the panel becomes its parent and deletes it. A guest on the
    // stack would be destroyed twice.
    auto* guest = new TvGuestView;
    QPointer<TvGuestView> alive(guest);
    QStringList calls;
    guest->FOnPlaceOn = [&] { calls << QStringLiteral("place on"); };
    guest->FOnPlaceOnParent = [&] {
      calls << QStringLiteral("place on parent");
      // The guest already sits in its target when this callback runs, so a handler may rely on the
      // parent.
      EXPECT_EQ(guest->parentWidget(), panel);
    };
    c.Place(*guest, host, panel);
    EXPECT_EQ(guest->parentWidget(), panel);
    EXPECT_TRUE(guest->isVisible());
    EXPECT_EQ(calls, (QStringList{"place on", "place on parent"}));
    // Takes the guest with it. From here on the raw pointer dangles and only the QPointer may be
    // used.
    delete panel;
    EXPECT_TRUE(alive.isNull()) << "the view goes with its target";
  }
}

TEST(ViewPlaceOnParent, WithoutAMatchingControlTheViewIsAWindowAndAnUnknownParentIsAnError)
{
  TvHostView host;
  host.setObjectName(QStringLiteral("vHost"));
  host.ensurePolished();
  (new QWidget(&host))->setObjectName(QStringLiteral("Panel"));

  // May live on the stack: "Panel" does not end with "vHost", so no target is found and no parent
  // takes ownership.
  TvGuestView guest;
  int calls = 0;
  guest.FOnPlaceOnParent = [&calls] { ++calls; };
  guest.PlaceOnParent(&host);
  EXPECT_EQ(guest.parentWidget(), nullptr);
  EXPECT_TRUE(guest.isWindow());
  EXPECT_TRUE(guest.isVisible());
  EXPECT_EQ(calls, 1);

  EXPECT_THROW(guest.PlaceOnParent(QStringLiteral("TvNoSuchView")), EListError);
  EXPECT_THROW(guest.PlaceOnParent(TvNeverCreatedView::staticMetaObject), EListError);
  // A failed look-up throws before the callback is reached, so the count is still the 1 from the
  // placement above.
  EXPECT_EQ(calls, 1);
}

#include "ViewBaseFacilitiesTest.moc"
