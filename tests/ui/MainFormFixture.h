// A main window on scripted dialogs, with the pixel and file helpers the widget tests share.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "ManualFrameClock.h"
#include "ScratchSettings.h"
#include "ScriptedDialogs.h"
#include "board/Pictures.h"
#include "window/TMainForm.h"

namespace vg::ui::test {

inline const QRgb Black = qRgb(0, 0, 0);
inline const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
inline const QRgb Silver = qRgb(0xC0, 0xC0, 0xC0);
inline const QRgb Green = qRgb(0x00, 0x80, 0x00);

inline std::string Fixture(const std::string& name) { return (std::filesystem::path(VG_UI_TEST_DATA) / name).string(); }

class MainFormTest : public testing::Test {
protected:
    // The frames are drawn on a clock of the test's own, so that a command has been played out when it returns.
    MainFormTest() : form(std::make_unique<ScriptedDialogs>(script)) {
        form.SetFrameClock(std::make_unique<ManualFrameClock>());
    }

    Game& game() { return form.GameState(); }
    // A command of the game's, through the window's door, played out.
    void throughDoor(const CommandDoor::Command& command) { form.Run(command); }
    const QImage& image() { return form.Canvas().Image(); }
    QRgb pixel(int x, int y) { return image().pixel(x, y) | 0xFF000000u; }
    // Whether every pixel of the area has one colour.
    bool allOf(QRect area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (pixel(x, y) != colour) return false;
            }
        }
        return true;
    }
    void open(const std::string& name) {
        script.openNames.push_back(Fixture(name));
        form.Open1Click();
    }
    // The window with room for a canvas of that size, and for the verdict's line under it in Edit mode, whose height
    // follows the width it is given.
    void resizeCanvasTo(QSize canvas) {
        for (int pass = 0; pass < 2; ++pass) {
            const int line = form.FeedbackLine().isVisible() ? form.FeedbackLine().height() : 0;
            form.resize(canvas.width(), form.MainMenu1().heightForWidth(canvas.width()) + canvas.height() + line +
                                            StatusPanels::BarHeight);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(form.Canvas().size(), canvas);
    }

    // What one test's game remembers (a game left in a labyrinth, say) never reaches the next one's.
    ScratchSettings scratchSettings;
    DialogScript script;
    TMainForm form;
};

}  // namespace vg::ui::test
