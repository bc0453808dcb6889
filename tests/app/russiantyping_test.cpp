#include "app/programfixture.h"
#include "support/waitfor.h"
#include "support/x11windows.h"

#include "windows/aids/tform39.h"
#include "windows/awards/tform17.h"
#include "windows/awards/tform3.h"
#include "windows/awards/tform9.h"
#include "windows/logpage/tform5.h"
#include "windows/main/tform1.h"

#include "toolkit/comctrls.h"
#include "toolkit/dialogs.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tstringgrid.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>

// Keys typed on the X server's keyboard, with a keymap of the US layout alone: "Russian" types
// through the program's own ЙЦУКЕН table into whatever field holds the focus.
namespace {

// The window shows, takes the keyboard's focus, and its field the window's focus.
bool Focus(QWidget* field)
{
    QWidget* window = field->window();
    window->show();
    window->raise();
    window->activateWindow();
    if (!waitFor([&] { return X11InputFocus() == window->winId() && QApplication::activeWindow() == window; }))
        return false;
    field->setFocus(Qt::OtherFocusReason);
    return waitFor([&] { return field->hasFocus(); });
}

// Types the keys and waits until the text read back stops changing.
QString TypeAndRead(const QString& keys, const std::function<QString()>& read)
{
    X11TypeText(keys);
    QString last = read();
    QElapsedTimer quiet;
    quiet.start();
    waitFor([&] {
        const QString now = read();
        if (now != last) {
            last = now;
            quiet.restart();
        }
        return quiet.elapsed() > 300;
    });
    return last;
}

struct Field {
    const char* name;
    std::function<QWidget*()> open;   // the widget the keys go to
    QString keys;
    std::function<QString()> text;
    QString expected;
};

} // namespace

class RussianTyping : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::installKeyboard(nullptr);   // the X server's own keyboard
        Start();
        Form1->Show();
    }
    void TearDown() override
    {
        Form1->English1Click();
        ProgramTest::TearDown();
        platform::installKeyboard(std::make_unique<platform::MemoryKeyboard>());
    }
};

TEST_F(RussianTyping, EveryFieldOfTheWindowsTypesCyrillicWithAKeymapWithoutRussian)
{
    const QString ru = QStringLiteral("Иван");   // Shift+B d f y on the Russian keys
    const Field fields[] = {
        {"entry field", [] { return Form1->ComboBox5->Combo()->lineEdit(); }, "Bdfy",
         [] { return Form1->ComboBox5->Text(); }, ru},
        // The key filter hears the Russian characters: "/" gives ".", which a band may hold, and
        // "." gives "ю", which it may not.
        {"band field's key filter", [] { return Form1->ComboBox3->Combo()->lineEdit(); }, "7/1.",
         [] { return Form1->ComboBox3->Text(); }, QStringLiteral("7.1")},
        {"page search field", [] { return Form1->Edit1->Widget(); }, "Bdfy", [] { return Form1->Edit1->Text(); }, ru},
        {"log page cell editor",
         [] {
             Form1->N19Click();
             Form1->SpeedButton5Click();
             TStringGrid& grid = *Form5->StringGrid1;
             grid.SetCol(6);
             grid.SetRow(1);
             return grid.Widget();
         },
         "Bdfy\r", [] { return Form5->StringGrid1->Cells(6, 1); }, ru},
        {"award page cell editor",
         [] {
             Form9->Show();
             TStringGrid& grid = *Form17->StringGrid2;
             grid.SetCol(4);
             grid.SetRow(1);
             return grid.Widget();
         },
         "Bdfy\r", [] { return Form17->StringGrid2->Cells(4, 1); }, ru},
        {"award memo", [] { return Form3->RichEdit1->Widget(); }, "Bdfy",
         [] { return Form3->RichEdit1->Lines().join(QString()); }, ru},
        {"backup folder setting",
         [] {
             Form39->Edit1->SetText({});
             return Form39->Edit1->Widget();
         }, "Bdfy",
         [] { return Form39->Edit1->Text(); }, ru},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        QWidget* target = field.open();
        ASSERT_TRUE(Focus(target));
        Form1->N26Click();
        ASSERT_TRUE(platform::keyboard().typesOwnRussian()) << "the display's keymap has a Russian group";
        EXPECT_EQ(TypeAndRead(field.keys, field.text), field.expected);
    }
    // The program shows the language its fields type in.
    ASSERT_TRUE(waitFor([] { return Form1->StatusBar1->PanelText(4) == QStringLiteral("Язык ввода > РУССКИЙ"); }));
}

TEST_F(RussianTyping, TheFileDialogsNameFieldTypesCyrillic)
{
    Form1->N26Click();
    ASSERT_TRUE(platform::keyboard().typesOwnRussian()) << "the display's keymap has a Russian group";
    dialogs::SetResponder(nullptr);
    QString typed;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        waitFor([&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                    dialog = d;
            return dialog != nullptr;
        });
        if (!dialog)
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name && Focus(name))
            typed = TypeAndRead(QStringLiteral("Bdfy"), [&] { return name->text(); });
        dialog->reject();
    });
    FileDialogRequest request;
    request.save = true;
    request.initialDir = QStringLiteral("C:\\");
    dialogs::FileDialog(request);
    dialogs::SetResponder(&Responder());
    EXPECT_EQ(typed, QStringLiteral("Иван"));
}
