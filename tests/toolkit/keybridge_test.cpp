/*
 * Checks how Qt key events sent to a combo box's editor become the toolkit's key events. The
 * previewing form and the focused control each see a key once, previews can change or swallow
 * typed characters, virtual codes follow the physical key, and Enter clicks the focused button.
 * Send builds an unmodified QKeyEvent and delivers it synchronously, and the fixture logs each
 * handler's calls.
 */
#include "support/recordingresponder.h"

#include "toolkit/extctrls.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tapplication.h"
#include "toolkit/tform.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

void Send(QWidget* to, QEvent::Type type, int qtKey, const QString& text = {})
{
    QKeyEvent event(type, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(to, &event);
}

// A form previewing keys, with an entry field on a panel, as the main window has them.
class KeyBridge : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The responder is shared state, so it is emptied before each test.
        Responder().Clear();
        app = std::make_unique<TApplication>();
        form = new TForm(app.get());
        panel = new TPanel(form);
        panel->SetParent(form);
        field = new TComboBox(form);
        field->SetParent(panel);
        // With KeyPreview on, the form's key events run before the focused control's.
        form->SetKeyPreview(true);
        form->OnKeyDown = [this](TComponent*, int& key, TShiftState) { log << QStringLiteral("form down %1").arg(key); };
        form->OnKeyUp = [this](TComponent*, int& key, TShiftState) { log << QStringLiteral("form up %1").arg(key); };
        field->OnKeyDown = [this](TComponent*, int& key, TShiftState) { log << QStringLiteral("field down %1").arg(key); };
        // The panel's handler is logged so that any key Qt passes up to it would show in the log.
        panel->OnKeyDown = [this](TComponent*, int& key, TShiftState) { log << QStringLiteral("panel down %1").arg(key); };
        form->Show();
    }
    void TearDown() override { app.reset(); }
    // Keys are sent to the combo's line editor rather than to the combo itself.
    QLineEdit* Typing() const { return field->Combo()->lineEdit(); }

    std::unique_ptr<TApplication> app;
    TForm* form = nullptr;
    TPanel* panel = nullptr;
    TComboBox* field = nullptr;
    QStringList log;
};

} // namespace

TEST_F(KeyBridge, AKeyReachesThePreviewAndTheFocusedControlOnceWhateverTheFieldDoesWithIt)
{
    // The field's editor ignores most of these keys, and Qt then offers them to its parents.
    const struct { int qtKey; QString text; int vk; } keys[] = {
        {Qt::Key_F5, {}, VK_F1 + 4},
        {Qt::Key_Down, {}, VK_DOWN},
        {Qt::Key_Return, QStringLiteral("\r"), VK_RETURN},
        {Qt::Key_Escape, QStringLiteral("\x1b"), VK_ESCAPE},
        {Qt::Key_A, QStringLiteral("a"), 'A'},
    };
    for (const auto& k : keys) {
        log.clear();
        Send(Typing(), QEvent::KeyPress, k.qtKey, k.text);
        Send(Typing(), QEvent::KeyRelease, k.qtKey, k.text);
        // For every key the log must read form down, field down, form up, with nothing from the
        // panel; the field has no OnKeyUp, so the release shows only the form's handler.
        const QStringList once = {QStringLiteral("form down %1").arg(k.vk), QStringLiteral("field down %1").arg(k.vk),
                                  QStringLiteral("form up %1").arg(k.vk)};
        EXPECT_EQ(log.join(u'|'), once.join(u'|'));
    }
}

TEST_F(KeyBridge, APreviewHandlerReplacesOrSwallowsTheTypedCharacter)
{
    int previews = 0;
    // Setting the character to a null QChar swallows it, so typing a, x and c leaves "bc".
    form->OnKeyPress = [&](TComponent*, QChar& key) {
        ++previews;
        if (key == u'a')
            key = u'b';
        else if (key == u'x')
            key = QChar();
    };
    for (const char* typed : {"a", "x", "c"})
        Send(Typing(), QEvent::KeyPress, 0, QString::fromLatin1(typed));
    EXPECT_EQ(previews, 3);
    EXPECT_EQ(field->Text(), QStringLiteral("bc"));
    // Text of several characters in one key: each is previewed, the field gets what is left.
    Send(Typing(), QEvent::KeyPress, 0, QString::fromUtf8("ax😀c"));
    // The five UTF-16 units of "ax😀c" give five more previews, 3 plus 5 making 8; 'a' becomes 'b',
    // 'x' is dropped, and the emoji's two surrogate halves pass unchanged.
    EXPECT_EQ(previews, 8);
    EXPECT_EQ(field->Text(), QString::fromUtf8("bcb😀c"));
}

TEST_F(KeyBridge, KeysOfAnotherLayoutAndPunctuationGetTheCodeOfTheirPlace)
{
    // X keycodes as the server sends them with a Russian layout active (Qt names such a key by
    // its capital letter), or with Shift held.
    const struct { int qtKey; quint32 keycode; QString text; int vk; } keys[] = {
        {0x0424, 38, QStringLiteral("ф"), 'A'},
        {0x042F, 52, QStringLiteral("я"), 'Z'},
        {Qt::Key_Exclam, 10, QStringLiteral("!"), '1'},
        {Qt::Key_Slash, 61, QStringLiteral("/"), 0xBF},
        {Qt::Key_Period, 60, QStringLiteral("."), 0xBE},
        {Qt::Key_Minus, 20, QStringLiteral("-"), 0xBD},
    };
    for (const auto& k : keys) {
        log.clear();
        // This constructor carries the native keycode, and the expected virtual code follows that
        // keycode, not the Qt key or the typed letter.
        QKeyEvent event(QEvent::KeyPress, k.qtKey, Qt::NoModifier, k.keycode, 0, 0, k.text);
        QApplication::sendEvent(Typing(), &event);
        const QStringList expected = {QStringLiteral("form down %1").arg(k.vk), QStringLiteral("field down %1").arg(k.vk)};
        EXPECT_EQ(log.join(u'|'), expected.join(u'|'));
    }
    // The typed characters themselves still reach the field unchanged.
    EXPECT_EQ(field->Text(), QStringLiteral("фя!/.-"));
}

TEST_F(KeyBridge, EnterPressesTheFocusedButtonUnlessThePreviewTakesIt)
{
    auto* first = new TButton(form);
    first->SetParent(form);
    auto* second = new TButton(form);
    second->SetParent(form);
    QStringList clicks;
    first->OnClick = [&](TComponent*) { clicks << QStringLiteral("first"); };
    second->OnClick = [&](TComponent*) { clicks << QStringLiteral("second"); };
    second->Widget()->setFocus();

    Send(second->Widget(), QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    Send(second->Widget(), QEvent::KeyRelease, Qt::Key_Return, QStringLiteral("\r"));
    Send(second->Widget(), QEvent::KeyPress, Qt::Key_Enter, QStringLiteral("\r"));
    // Return and keypad Enter each click once, and the release in between adds no click.
    EXPECT_EQ(clicks, QStringList({QStringLiteral("second"), QStringLiteral("second")}));

    clicks.clear();
    // Zeroing VK_RETURN in the form's preview keeps the button from being clicked.
    form->OnKeyDown = [](TComponent*, int& key, TShiftState) {
        if (key == VK_RETURN)
            key = 0;
    };
    Send(second->Widget(), QEvent::KeyPress, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_TRUE(clicks.isEmpty());
}
