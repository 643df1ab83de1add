// Letter shortcuts under a layout without Latin letters: a Russian layout's Ц, on the place of W, is W; Shift+Ц is
// Shift+W; Р, on the place of H, is the hint; in Edit mode the editor's letters are found the same way.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "ListeningFixture.h"
#include "commands/LatinKeys.h"

namespace vg::ui::test {
namespace {

// Russian letters as Qt calls their keys: the capital's code point.
constexpr int Tse = 0x0426;  // Ц, on W's place
constexpr int Er = 0x0420;   // Р, on H's place
constexpr quint32 PlaceOfW = 25;
constexpr quint32 PlaceOfH = 43;

QKeyEvent Pressed(int key, const QString& text, quint32 place, quint32 symbol, Qt::KeyboardModifiers held = {}) {
    return QKeyEvent(QEvent::KeyPress, key, held, place, symbol, 0, text);
}

TEST(LatinKeys, AreFoundByTheKeysLatinSymbolOrItsPlace) {
    const struct {
        const char* name;
        QKeyEvent event;
        std::optional<Qt::Key> latin;
    } cases[] = {
        {"TseByItsPlace", Pressed(Tse, QStringLiteral("ц"), PlaceOfW, 0x6c3), Qt::Key_W},
        {"TseByALatinSymbol", Pressed(Tse, QStringLiteral("ц"), 0, 'w'), Qt::Key_W},
        {"ErByItsPlace", Pressed(Er, QStringLiteral("р"), PlaceOfH, 0x6d2), Qt::Key_H},
        {"TheLastOfARow", Pressed(0x042C, QStringLiteral("ь"), 58, 0x6d8), Qt::Key_M},
        {"ALatinLetterIsLeftAsItIs", Pressed(Qt::Key_Z, QStringLiteral("z"), 29, 'z'), std::nullopt},
        {"NotALettersPlace", Pressed(0x0425, QStringLiteral("х"), 34, 0x6c8), std::nullopt},
        {"AnArrow", Pressed(Qt::Key_Up, QString(), 111, 0xff52), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LatinKeyOf(c.event), c.latin) << c.name;
}

class RussianLayout : public ListeningToTheWorkedExample {
protected:
    void press(QKeyEvent event) { QApplication::sendEvent(&form.Canvas(), &event); }
};

TEST_F(RussianLayout, TheKeysOfWShiftWAndHAreTheirCommands) {
    press(Pressed(Tse, QStringLiteral("ц"), PlaceOfW, 0x6c3));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back(), form.Speech().Description().toStdString());
    press(Pressed(Tse, QStringLiteral("Ц"), PlaceOfW, 0x6e3, Qt::ShiftModifier));
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said.back(), "Walls down and left.");
    press(Pressed(Er, QStringLiteral("р"), PlaceOfH, 0x6d2));
    EXPECT_TRUE(form.Hint().isVisible());
}

TEST_F(RussianLayout, InEditModeTheEditorsLettersAreFoundByTheirPlace) {
    form.Edit1Click();
    press(Pressed(Er, QStringLiteral("р"), PlaceOfH, 0x6d2));  // the hero at the cursor, where it stands already
    press(QKeyEvent(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier));
    press(Pressed(Er, QStringLiteral("р"), PlaceOfH, 0x6d2));
    EXPECT_EQ(At(game().Play().Board(), Cell{4, 1}), CellHero);
}

}  // namespace
}  // namespace vg::ui::test
