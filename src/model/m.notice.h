#pragma once
// A change notice that any number of listeners hear. Each listener holds the subscription it was
// given; it hears the notice until it resets or destroys that subscription, so one listener never
// takes the notice away from another. Not thread-safe: subscribe, leave and fire on one thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... TArgs>
class TNotice {
  struct TEntry {
    std::uint64_t Id;
    std::shared_ptr<const std::function<void(TArgs...)>> Listener;
  };
  struct TList {
    std::vector<TEntry> Entries;
    std::uint64_t NextId = 1;
  };

public:
  using TListener = std::function<void(TArgs...)>;

  // A listener's place in the notice. Move-only; leaving is safe also after the notice is gone.
  class TSubscription {
  public:
    TSubscription() = default;
    ~TSubscription() { Reset(); }
    TSubscription(TSubscription&& AOther) noexcept
      : FList(std::move(AOther.FList)), FId(std::exchange(AOther.FId, 0))
    {
    }
    TSubscription& operator=(TSubscription&& AOther) noexcept
    {
      if (this != &AOther) {
        Reset();
        FList = std::move(AOther.FList);
        FId = std::exchange(AOther.FId, 0);
      }
      return *this;
    }
    TSubscription(const TSubscription&) = delete;
    TSubscription& operator=(const TSubscription&) = delete;

    // Leaves the notice; the listener is not called again, not even by a firing under way.
    void Reset()
    {
      if (const std::shared_ptr<TList> list = FList.lock())
        std::erase_if(list->Entries, [this](const TEntry& AEntry) { return AEntry.Id == FId; });
      FList.reset();
      FId = 0;
    }
    bool Active() const
    {
      const std::shared_ptr<TList> list = FList.lock();
      return list && FId != 0;
    }

  private:
    friend class TNotice;
    TSubscription(std::weak_ptr<TList> AList, std::uint64_t AId) : FList(std::move(AList)), FId(AId) {}
    std::weak_ptr<TList> FList;
    std::uint64_t FId = 0;
  };

  TNotice() = default;
  TNotice(const TNotice&) = delete;
  TNotice& operator=(const TNotice&) = delete;

  // An empty listener is never called.
  [[nodiscard]] TSubscription Subscribe(TListener AListener)
  {
    if (!AListener)
      return {};
    const std::uint64_t id = FList->NextId++;
    FList->Entries.push_back({id, std::make_shared<const TListener>(std::move(AListener))});
    return TSubscription(FList, id);
  }

  // Calls every listener in the order they subscribed. A listener may subscribe or leave while it
  // runs: one that left before its turn is skipped, one that joined hears the next firing.
  void operator()(TArgs... AArgs) const
  {
    std::vector<std::uint64_t> ids;
    ids.reserve(FList->Entries.size());
    for (const TEntry& entry : FList->Entries)
      ids.push_back(entry.Id);
    for (const std::uint64_t id : ids) {
      std::shared_ptr<const TListener> listener;
      for (const TEntry& entry : FList->Entries)
        if (entry.Id == id) {
          listener = entry.Listener;
          break;
        }
      if (listener)
        (*listener)(AArgs...);
    }
  }

  std::size_t ListenerCount() const { return FList->Entries.size(); }

private:
  std::shared_ptr<TList> FList = std::make_shared<TList>();
};
