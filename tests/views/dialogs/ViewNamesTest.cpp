// The subject-name editor: which wells it lists, in-place editing in upper case, the prefix box,
// and what OK, Cancel and the close box leave in the plate model.
#include "v.viewnames.h"

#include "m.rawdata.container.h"
#include "v.textsafety.h"

#include "ScriptedSeams.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

QStringList NamesPlateLines()
{
  QStringList lines;
  for (int r = 0; r < 8; ++r) {
    QStringList values;
    for (int c = 0; c < 12; ++c)
      values << QStringLiteral("0.%1").arg(r * 12 + c + 10);
    lines << values.join(QLatin1Char('\t'));
  }
  return lines;
}

class ViewNamesTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    FModel.Paste(NamesPlateLines(), 12);
    FModel.AssignDefault(cmNil_Antigen);
  }

  // A view shown as a window of its own, active, so keys reach its widgets.
  std::unique_ptr<TvViewNames> Shown()
  {
    auto view = std::make_unique<TvViewNames>(FModel);
    view->show();
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
    return view;
  }

  // Opens the name at (c, r) with Enter, types AText into the editor and ends with AEndKey.
  static void EditCell(TvViewNames& AView, int c, int r, const QString& AText, Qt::Key AEndKey, bool ASelectAll = false)
  {
    QTableWidget* grid = AView.Grid();
    grid->setFocus();
    grid->setCurrentCell(r, c);
    QTest::keyClick(grid, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no editor opened at " << c << "," << r;
    if (ASelectAll) {
      editor->selectAll();
      QTest::keyClick(editor, Qt::Key_Delete);
    } else {
      editor->end(false);
    }
    QTest::keyClicks(editor, AText);
    QTest::keyClick(editor, AEndKey);
    QApplication::processEvents();
  }

  QStringList ModelIDs() const { return FModel.IDArray(); }

  ScriptedSeams FSeams;
  TRawdataContainer FModel;
};

TEST_F(ViewNamesTest, ListsTheNamesAtTheirRegisteredWellsOnly)
{
  TvViewNames view(FModel);
  const auto registered = FModel.MatIDArray();
  ASSERT_EQ(registered.size(), static_cast<std::size_t>(FModel.CellCount()));
  EXPECT_EQ(view.CellIDs().size(), registered.size());
  EXPECT_EQ(view.Grid()->columnCount(), FModel.ColCount());
  EXPECT_EQ(view.Grid()->rowCount(), 8);
  EXPECT_EQ(view.Grid()->horizontalHeaderItem(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(view.Grid()->verticalHeaderItem(7)->text(), QStringLiteral("H"));
  for (const auto& [point, name] : registered)
    EXPECT_EQ(view.CellIDs().at(point), name);
  EXPECT_EQ(view.CellIDs().at(TMatPoint{0, 0}), QStringLiteral("ID 1"));
  int editable = 0;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 12; ++c) {
      const bool canEdit = view.Grid()->item(r, c)->flags() & Qt::ItemIsEditable;
      EXPECT_EQ(canEdit, view.CellIDs().count(TMatPoint{c, r}) == 1) << c << "," << r;
      editable += canEdit ? 1 : 0;
    }
  EXPECT_EQ(editable, FModel.CellCount());
}

TEST_F(ViewNamesTest, AHandPlacedSubjectIsListedAtItsFirstWell)
{
  TRawdataContainer model;
  model.Paste(NamesPlateLines(), 12);
  ASSERT_EQ(model.AssignManual(2, 3, cmNil_Antigen_Mitogen, mdHorizontal), 3);
  TvViewNames view(model);
  ASSERT_EQ(view.CellIDs().size(), 1u);
  EXPECT_EQ(view.CellIDs().begin()->first, (TMatPoint{2, 3}));
  EXPECT_TRUE(view.Grid()->item(3, 2)->flags() & Qt::ItemIsEditable);
  EXPECT_FALSE(view.Grid()->item(3, 3)->flags() & Qt::ItemIsEditable);
}

TEST_F(ViewNamesTest, EditsAreUpperCaseAndOnlyACompletedEditCounts)
{
  auto view = Shown();
  // A cancelled edit leaves nothing behind.
  EditCell(*view, 0, 0, QStringLiteral("xyz"), Qt::Key_Escape);
  EXPECT_EQ(view->CellIDs().at(TMatPoint{0, 0}), QStringLiteral("ID 1"));
  EXPECT_FALSE(view->Changed());

  EditCell(*view, 0, 0, QStringLiteral("a/..<b>"), Qt::Key_Return, true);
  EXPECT_EQ(view->CellIDs().at(TMatPoint{0, 0}), QStringLiteral("A/..<B>"));
  EXPECT_EQ(view->Grid()->item(0, 0)->text(), QStringLiteral("A/..<B>"));
  EXPECT_TRUE(view->Changed());
  EXPECT_TRUE(view->isVisible());

  // An emptied name keeps the former one, and the cell can still be opened.
  EditCell(*view, 0, 0, QString(), Qt::Key_Return, true);
  EXPECT_EQ(view->CellIDs().at(TMatPoint{0, 0}), QStringLiteral("A/..<B>"));
  EXPECT_TRUE(view->Grid()->item(0, 0)->flags() & Qt::ItemIsEditable);

  // A well without a name cannot be opened.
  view->Grid()->setCurrentCell(0, 5);
  QTest::keyClick(view->Grid(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), view->Grid());
}

// The prefix names every subject "<prefix><number>"; Esc empties the box and shows the prefix as
// its hint; neither key ends the dialog.
TEST_F(ViewNamesTest, PrefixNamesEverySubjectByItsNumber)
{
  auto view = Shown();
  QLineEdit* prefix = view->EditPrefix();
  EXPECT_EQ(prefix->placeholderText(), QStringLiteral("New prefix"));
  EXPECT_EQ(view->LabelDesc()->textFormat(), Qt::PlainText);
  prefix->setFocus();
  QTest::keyClicks(prefix, QStringLiteral("<b>P-"));
  QTest::keyClick(prefix, Qt::Key_Return);
  EXPECT_EQ(view->Prefix(), QStringLiteral("<b>P-"));
  EXPECT_TRUE(view->LabelDesc()->text().endsWith(QStringLiteral("\nPrefix: <b>P-")));
  EXPECT_TRUE(view->Changed());
  QStringList names;
  for (const auto& [point, name] : view->CellIDs())
    names << name;
  QStringList expected;
  for (int i = 1; i <= FModel.CellCount(); ++i)
    expected << QStringLiteral("<b>P-%1").arg(i);
  std::sort(names.begin(), names.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
  EXPECT_EQ(view->CellIDs().at(TMatPoint{0, 2}), QStringLiteral("<b>P-2"));

  QTest::keyClick(prefix, Qt::Key_Escape);
  EXPECT_TRUE(prefix->text().isEmpty());
  EXPECT_EQ(prefix->placeholderText(), QStringLiteral("<b>P-"));
  EXPECT_TRUE(view->isVisible());
}

// One modal run: what the step does to the dialog, and what Open and the model show afterwards.
TEST_F(ViewNamesTest, OnlyOkAfterAChangeWritesNames)
{
  using TAct = std::function<void(TvViewNames&, QDialog&)>;
  const TAct editFirst = [](TvViewNames& v, QDialog&) { EditCell(v, 0, 0, QStringLiteral("new"), Qt::Key_Return, true); };
  const TAct applyPrefix = [](TvViewNames& v, QDialog&) {
    v.EditPrefix()->setFocus();
    QTest::keyClicks(v.EditPrefix(), QStringLiteral("S "));
    QTest::keyClick(v.EditPrefix(), Qt::Key_Return);
  };
  // What the names are already: the first one typed again, the prefix they were made with.
  const TAct retypeFirst = [](TvViewNames& v, QDialog&) { EditCell(v, 0, 0, QStringLiteral("id 1"), Qt::Key_Return, true); };
  const TAct samePrefix = [](TvViewNames& v, QDialog&) {
    v.EditPrefix()->setFocus();
    QTest::keyClicks(v.EditPrefix(), QStringLiteral("ID "));
    QTest::keyClick(v.EditPrefix(), Qt::Key_Return);
  };
  const TAct ok = [](TvViewNames& v, QDialog&) { v.ButtonOk()->click(); };
  const struct {
    const char* Name;
    std::vector<TAct> Acts;
    bool Result;
    QString FirstID;  // the first subject's ID afterwards
  } cases[] = {
      {"OK without a change", {ok}, false, "ID 1"},
      {"edit, OK", {editFirst, ok}, true, "NEW"},
      {"prefix, OK", {applyPrefix, ok}, true, "S 1"},
      {"edit, prefix, OK", {editFirst, applyPrefix, ok}, true, "S 1"},
      {"the same name again, OK", {retypeFirst, ok}, false, "ID 1"},
      {"the same prefix again, OK", {samePrefix, ok}, false, "ID 1"},
      {"edit, the same prefix again, OK", {editFirst, samePrefix, ok}, false, "ID 1"},
      {"edit, Cancel", {editFirst, [](TvViewNames& v, QDialog&) { v.ButtonCancel()->click(); }}, false, "ID 1"},
      {"edit, close box", {editFirst, [](TvViewNames&, QDialog& h) { h.reject(); }}, false, "ID 1"},
      {"edit, Esc, Esc in the grid", {editFirst, [](TvViewNames& v, QDialog&) { QTest::keyClick(v.Grid(), Qt::Key_Escape); }}, false, "ID 1"},
  };
  for (const auto& k : cases) {
    SetUp();
    bool openAfterKeys = true;
    FSeams.ModalSteps.push_back([&](QDialog& AHost, TvForm& AView) {
      auto& view = dynamic_cast<TvViewNames&>(AView);
      AHost.show();
      AHost.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&AHost));
      EXPECT_EQ(AHost.focusWidget(), view.Grid()) << k.Name;
      AHost.setResult(-1);
      for (const TAct& act : k.Acts) {
        act(view, AHost);
        if (&act != &k.Acts.back())
          openAfterKeys = openAfterKeys && AHost.result() == -1;
      }
      // A dialog that is still open is closed by its close box.
      return AHost.result() == -1 ? static_cast<int>(QDialog::Rejected) : AHost.result();
    });
    EXPECT_EQ(TvViewNames::Open(FModel), k.Result) << k.Name;
    EXPECT_TRUE(openAfterKeys) << k.Name << ": Enter or Esc ended the dialog";
    EXPECT_EQ(FModel.IDs(0), k.FirstID) << k.Name;
    EXPECT_EQ(FModel.IDs(1), k.Result && k.FirstID.startsWith(u'S') ? QStringLiteral("S 2") : QStringLiteral("ID 2"))
        << k.Name;
  }
}

TEST_F(ViewNamesTest, APlateWithoutSubjectsShowsTheBareGrid)
{
  TRawdataContainer empty;
  empty.Paste(NamesPlateLines(), 12);
  FSeams.ModalSteps.push_back([](QDialog&, TvForm& AView) {
    auto& view = dynamic_cast<TvViewNames&>(AView);
    EXPECT_TRUE(view.CellIDs().empty());
    view.EditPrefix()->setText(QStringLiteral("X"));
    QTest::keyClick(view.EditPrefix(), Qt::Key_Return);
    EXPECT_FALSE(view.Changed());
    view.ButtonOk()->click();
    return QDialog::Accepted;
  });
  EXPECT_FALSE(TvViewNames::Open(empty));
  EXPECT_EQ(empty.CellCount(), 0);
}

// Names are text: a name that looks like a path or markup is stored as typed, and reduced to a
// harmless file name where one is made from it.
TEST_F(ViewNamesTest, NamesWithPathOrMarkupCharactersStayText)
{
  auto view = Shown();
  EditCell(*view, 0, 0, QStringLiteral("../x/<i>"), Qt::Key_Return, true);
  view->ButtonOk()->click();
  EXPECT_EQ(FModel.IDs(0), QStringLiteral("../X/<I>"));
  EXPECT_EQ(SafeFileNamePart(FModel.IDs(0)), QStringLiteral("___X__I_"));
  EXPECT_EQ(EscapeRichText(FModel.IDs(0)), QStringLiteral("../X/&lt;I&gt;"));
}

}  // namespace
