// A store that cannot be written keeps the choice for this run only, as the zoom does.
#include "window/RememberedChoice.h"

#include <QActionGroup>
#include <utility>

namespace vg::ui {

// Builds one checkable action per item, so that an index means the same place in items_, in
// actions_ and in chosen_. The stored value is matched by its text, not by position, so a saved
// choice survives a reordering of the items; with no match, chosen_ stays at the fallback.
RememberedChoice::RememberedChoice(QMenu& menu, const QString& title, SettingsStore& store, QString key,
                                   std::vector<Item> items, int fallback, std::function<void()> changed)
    : QObject(&menu),
      store_(store),
      key_(std::move(key)),
      items_(std::move(items)),
      changed_(std::move(changed)),
      chosen_(fallback) {
    const QString stored = store_.Value(key_).toString();
    QMenu* submenu = menu.addMenu(title);
    auto* group = new QActionGroup(submenu);
    for (std::size_t index = 0; index < items_.size(); ++index) {
        QAction* action = submenu->addAction(items_[index].caption);
        action->setCheckable(true);
        group->addAction(action);
        if (stored == QLatin1String(items_[index].value)) chosen_ = static_cast<int>(index);
        connect(action, &QAction::triggered, this, [this, index] { Choose(static_cast<int>(index)); });
        actions_.push_back(action);
    }
    // setChecked emits toggled but not triggered, so this start-up check neither writes to the
    // store nor runs changed_.
    Action(chosen_).setChecked(true);
}

void RememberedChoice::Choose(int index) {
    // The new index and the stored value are set before changed_ runs, so a callback that reads
    // Chosen() gets the new choice.
    chosen_ = index;
    Action(index).setChecked(true);
    store_.SetValue(key_, QLatin1String(items_[static_cast<std::size_t>(index)].value));
    changed_();
}

}  // namespace vg::ui
