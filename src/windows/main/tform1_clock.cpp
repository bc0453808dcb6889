/*
 * Builds the GMT-correction submenu and keeps the clock display current. The form's show event and
 * Timer1 both call FormShow, which reads the clock once and writes the date, PC time and GMT time
 * into three edits and three status panels. FormShow then shows the active keyboard layout in
 * panel 4 and on ToolButton4's picture. Choosing a correction item stores its hours in
 * GmtCorrectionHours, which the next tick uses. It also saves the hours to settings and puts the
 * item's status text in panel 3. SetLayoutImage remembers the shown index in LayoutImage, so the
 * button is redrawn only when the layout changes.
 */
#include "windows/main/tform4.h"
#include "app/gmtcorrection.h"
#include "windows/main/tform1.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/shell.h"
#include "toolkit/strokeletters.h"
#include "toolkit/formbuilder.h"

#include <QImage>
#include <QPainter>

namespace {

// The layout button's pictures: the language's two letters on its colour.
QImage LayoutButtonPicture(int index)
{
    // A 16 by 16 picture, red for the Russian index and blue for any other index.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(index == kRussianLayoutImage ? QColor(200, 40, 40) : QColor(30, 70, 170));
    QPainterPath letters = StrokeLetters(index == kRussianLayoutImage ? u"Ru" : u"En", QPointF(0, 4), 8);
    // Centres the letters horizontally by shifting them half the spare width: letters 10 wide on
    // the 16-wide image move 3 to the right.
    letters.translate((image.width() - letters.boundingRect().width()) / 2, 0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(letters);
    return image;
}

} // namespace

void TForm1::BuildClock()
{
    const auto items = GmtCorrectionItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const GmtCorrectionItem& entry = items[i];
        // The handler captures the entry's hours and status text by value, so it does not depend
        // on the items list after this loop.
        TMenuItem* item = CreateMenuItem(this, entry.name, entry.caption,
                                         [this, hours = entry.hours, status = entry.statusText] {
                                             GmtCorrectionClick(hours, status);
                                         });
        // Separators before and after the no-correction item set it apart from the hour offsets.
        if (int(i) == kNoCorrectionItem)
            GMT1->AddSeparator();
        GMT1->Add(item);
        if (int(i) == kNoCorrectionItem)
            GMT1->AddSeparator();
        // GmtItems keeps each menu item at the index of its entry.
        GmtItems[i] = item;
    }
    // The show event and the timer share FormShow, so the display refreshes at the timer's
    // interval.
    OnShow = [this](TComponent*) { FormShow(); };
    Timer1->OnTimer = [this](TComponent*) { FormShow(); };
}

void TForm1::FormShow()
{
    // One reading for the whole tick: near midnight two readings could pair today's date with
    // the next day's 0:00:00, or put the PC and GMT times a second apart.
    const ClockTexts texts = ClockTextsAt(platform::clock().now(), GmtCorrectionHours);
    LabeledEdit11->SetText(texts.date);
    LabeledEdit7->SetText(texts.pcTime);
    LabeledEdit8->SetText(texts.gmtTime);
    StatusBar1->SetPanelText(1, QStringLiteral(" Текущее время сеанса  >  ") + texts.pcTime);
    StatusBar1->SetPanelText(0, QStringLiteral(" Текущая дата сеанса  >   ") + texts.date);
    StatusBar1->SetPanelText(2, QStringLiteral(" Время GMT >  ") + texts.gmtTime);

    // When the indication carries no button image, the button keeps its last picture.
    const LayoutIndication layout = LayoutIndicationFor(platform::keyboard().activeLayout());
    StatusBar1->SetPanelText(4, layout.statusText);
    if (layout.buttonImage)
        SetLayoutImage(*layout.buttonImage);
}

void TForm1::SetLayoutImage(int index)
{
    // FormShow calls this on every tick, so an unchanged index returns early without repainting.
    if (index == LayoutImage)
        return;
    LayoutImage = index;
    ToolButton4->SetImage(LayoutButtonPicture(index));
}

void TForm1::GmtCorrectionClick(int hours, const QString& statusText)
{
    GmtCorrectionHours = hours;
    StatusBar1->SetPanelText(3, statusText);
    settings_.setLine(SettingsLine::GmtCorrection, QString::number(hours));
    Form4->Close();
}

void TForm1::N5Click()
{
    // N5 and N68 both run the Windows Control Panel date and time command through the shell.
    N68Click();
}

void TForm1::N68Click()
{
    platform::shell().runCommand(QStringLiteral("control date/time"));
}
