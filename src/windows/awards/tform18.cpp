/*
 * The notice that the open award is fulfilled. Each activation refreshes the red line from Form9's
 * points needed and points gained. The buttons print through Form19, close the notice, or export
 * through Form9->Excel2Click. ShowNotice shows the notice modally and refuses to open a second one
 * while it is up. When the notice was opened from the award page, ShowNotice leaves the returning
 * flag set after it closes. Form17::FormActivate takes that flag, so the activation that hands the
 * page back does not rerun the fulfilment check. An application-wide event filter clears the flag
 * at the operator's first click or key.
 */
#include "windows/awards/tform18.h"

#include "windows/awards/tform17.h"
#include "windows/awards/tform19.h"
#include "windows/awards/tform9.h"
#include "awards/awardpage.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"
#include "toolkit/tstringgrid.h"
#include "toolkit/formbuilder.h"

#include <QCoreApplication>
#include <QEvent>

FormInstance<TForm18> Form18;

TForm18::TForm18(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form18"));
    SetCaption(QStringLiteral("Сведения о выполнении диплома"));
    SetPosition(poDesktopCenter);
    SetBorderStyle(bsDialog);
    SetClientSize(470, 210);
    BuildControlsOnShow([this] { BuildControls(); });

    OnActivate = [this](TComponent*) { FormActivate(); };
}

void TForm18::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(16, 12, 440, 18);
    Label1->Font()->SetColor(clRed);
    Label1->Font()->SetStyle(fsBold);

    Label2 = CreateControl<TLabel>(this, this, "Label2");
    Label2->SetAutoSize(false);
    Label2->SetWordWrap(true);
    Label2->SetBounds(16, 40, 440, 110);
    Label2->SetCaption(QStringLiteral(
        "ВНИМАНИЕ !!!  УСЛОВИЯ ДИПЛОМА ВЫПОЛНЕНЫ. Если Вы уверенны в правильности результата  Вы можете сразу "
        "распечатать отчет о проведенных QSO или сохранить в формате Microsoft Excel .  Если есть сомнения или не "
        "хотите печатать сейчас, то жмите ОК !"));

    auto button = [this](const char* name, const QString& caption, const QString& hint, int left, int width,
                         void (TForm18::*handler)()) {
        auto* b = new TButton(this);
        b->SetName(QString::fromLatin1(name));
        b->SetParent(this);
        b->SetBounds(left, 164, width, 30);
        b->SetCaption(caption);
        b->SetHint(hint);
        // The member pointer is captured, so each button calls its own handler on this notice.
        b->OnClick = [this, handler](TComponent*) { (this->*handler)(); };
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral(" Распечатать "), QStringLiteral("Распечатать открытую страницу ."), 16,
                     120, &TForm18::BitBtn1Click);
    BitBtn2 = button("BitBtn2", QStringLiteral("OK"), QStringLiteral("Вернуться к окну работы на дипломы."), 146, 100,
                     &TForm18::BitBtn2Click);
    BitBtn3 = button("BitBtn3", QStringLiteral("Сохранить в формате Excel"),
                     QStringLiteral("Сохранение отчета о выполнении  диплома в формате Microsoft Excel. Сохраненную "
                                    "страницу отчета можно отправить по электронной почте. "),
                     256, 200, &TForm18::BitBtn3Click);
}

namespace {

// Ends the wait for the page's return at the operator's first click or key; it goes with the
// notice's window.
class OperatorStep : public QObject {
public:
    // The filter object is a child of the notice, so it goes with the notice if no click or key
    // comes first.
    OperatorStep(QObject* notice, bool& returning) : QObject(notice), returning_(returning)
    {
        // Installed on the application, the filter sees the events of every object, not only this
        // window's.
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
            returning_ = false;
            // deleteLater is used because the object is inside its own eventFilter call. Further
            // events before deletion only clear the flag again.
            deleteLater();
        }
        // Returning false lets every event reach its target; the filter only watches.
        return false;
    }

private:
    bool& returning_;
};

} // namespace

void TForm18::ShowNotice()
{
    // A call while the notice is up returns at once, without a second modal loop.
    if (showing_)
        return;
    showing_ = true;
    // The guard clears showing_ however ShowNotice is left, including through an exception out of
    // ShowModal.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{showing_};
    // Opened from the page, the notice gives the page back when it closes.
    const bool fromPage = Application && Application->ActiveForm() == Form17;
    // The flag is cleared so that one left over from an earlier notice does not carry into this
    // one.
    returning_ = false;
    ShowModal();
    if (fromPage && !returning_) {
        // If Form17's next activation never comes, the OperatorStep below clears this at the
        // operator's first click or key.
        returning_ = true;
        new OperatorStep(Widget(), returning_);
    }
}

void TForm18::FormActivate()
{
    Label1->SetCaption(QStringLiteral("Необходимо очков - ") + Form9->Edit2->Text() + QStringLiteral(" / Набрано очков -")
                       + Form9->Edit1->Text());
}

void TForm18::BitBtn1Click()
{
    Form19->ShowModal();
}

void TForm18::BitBtn2Click()
{
    Close();
}

void TForm18::BitBtn3Click()
{
    Form9->Excel2Click();
}
