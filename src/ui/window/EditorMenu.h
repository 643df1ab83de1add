// The Editor menu: Test and Back to Editing, the whole-board edits, Show the Escape and Test From Here, with the keys
// they answer to.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

namespace vg::ui {

// What the menu's commands do, as the window runs them.
struct EditorCommands {
    std::function<void()> test;
    std::function<void()> clearInnerWalls;
    std::function<void()> mirrorLeftRight;
    std::function<void()> mirrorTopBottom;
    std::function<void()> rotateQuarterTurn;
    std::function<void()> resize;
    std::function<void()> showEscape;
    std::function<void()> testFromHere;
};

class EditorMenu : public QObject {
    Q_OBJECT
public:
    EditorMenu(QWidget& window, const EditorCommands& commands);

    // The menu, placed before `before` on the menu bar.
    void InsertInto(QMenuBar& bar, QAction* before);
    QMenu& Menu() const { return *menu_; }
    QAction& Test() const { return *test_; }
    QAction& ShowEscape() const { return *showEscape_; }
    QAction& TestFromHere() const { return *testFromHere_; }

    // Test reads "Back to Editing" while testing; the edits are there in Edit mode only.
    void Refresh(bool editing, bool testing);

private:
    QAction* AddAction(const QString& text, const QKeySequence& key, const std::function<void()>& command);

    QMenu* menu_;
    QAction* test_;
    QAction* showEscape_;
    QAction* testFromHere_;
    QList<QAction*> edits_;
};

}  // namespace vg::ui
