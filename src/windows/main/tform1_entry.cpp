/*
 * The contact entry strip of the main form. BuildContactEntry fills the combo boxes from fixed
 * lists, sets their tab order and wires every handler. Entering a field switches the keyboard
 * layout and reloads its history file. Leaving a field adds its text to that history, and leaving
 * the callsign field also filters Form5's grid, runs auto-fill and looks the callsign up. A
 * contact is added by pressing SpeedButton1 or Enter, which appends a row to Form5's grid and
 * fills it from the fields. addUnfinished_ and EnterAdded make each press-and-release pair clear
 * the fields and write the page once, even when a message box takes the release. SpeedButton2
 * deletes the last record.
 */
#include "app/addscroll.h"
#include "app/entrylists.h"
#include "windows/aids/tform35.h"
#include "windows/logpage/tform5.h"
#include "app/gmtcorrection.h"
#include "app/historylist.h"
#include "app/keyfilters.h"
#include "logpage/lastcontact.h"
#include "windows/main/tform1.h"

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "toolkit/dialogs.h"
#include "toolkit/tapplication.h"
#include "toolkit/wordsort.h"

#include <utility>

namespace {

const QString kNoticeCaption = QStringLiteral("<TRV> ВНИМАНИЕ !");
const QString kContactAdded = QStringLiteral("Запись добавлена");

// The beep that answers a key the add path does not take: 10 Hz for 1 ms, below what sounds.
void RefusedKeyBeep()
{
    platform::sound().tone(10, 1);
}

void SetFieldItems(TComboBox* field, QStringList items)
{
    // Sorted fields get their items word-sorted before they are set.
    if (field->Sorted())
        SortByWords(items);
    field->SetItems(items);
}

void FilterKey(KeyFilter filter, QChar& key)
{
    // A refused key becomes a null character, handed back to the caller through the reference.
    if (!KeyPasses(filter, key))
        key = QChar();
}

// The log page window's hidden auto-fill button: its handler is set by the grid tools.
void RunPageAutoFill()
{
    // Runs the button's click handler directly, so the button does not need to be visible.
    Form5->Button5->Click();
}

// The correspondent window looks the callsign up, shown or not.
void LookUpCorrespondent(const QString& callsign)
{
    // The callsign goes into the correspondent window's edit, then its search handler runs.
    Form35->Edit1->SetText(callsign);
    Form35->Button1Click();
}

} // namespace

void TForm1::BuildContactEntry()
{
    SetFieldItems(ComboBox3, BandItems());
    SetFieldItems(ComboBox9, ModeItems());
    SetFieldItems(ComboBox1, ReportItems());
    SetFieldItems(ComboBox2, ReportItems());
    SetFieldItems(ComboBox5, FirstNameItems());
    // Set before the town and RDA lists are loaded, so SetFieldItems sorts them.
    for (TComboBox* sorted : {ComboBox4, ComboBox6, ComboBox8})
        sorted->SetSorted(true);
    SetFieldItems(ComboBox6, TownItems());
    SetFieldItems(ComboBox8, RdaCodes());

    int order = 0;
    // Tab order follows this list from 0 to 8. The mode box drops down 8 lines, and every other
    // box drops down 27.
    for (TComboBox* field : {ComboBox3, ComboBox9, ComboBox4, ComboBox1, ComboBox2, ComboBox5, ComboBox6, ComboBox7, ComboBox8}) {
        field->SetTabOrder(order++);
        field->SetDropDownCount(field == ComboBox9 ? 8 : 27);
    }

    ComboBox4->OnEnter = [this](TComponent*) { ComboBox4Enter(); };
    ComboBox4->OnExit = [this](TComponent*) { ComboBox4Exit(); };
    ComboBox5->OnEnter = [this](TComponent*) { ComboBox5Enter(); };
    ComboBox5->OnExit = [this](TComponent*) { ComboBox5Exit(); };
    ComboBox6->OnEnter = [this](TComponent*) { ComboBox6Enter(); };
    ComboBox6->OnExit = [this](TComponent*) { ComboBox6Exit(); };
    ComboBox7->OnEnter = [this](TComponent*) { ComboBox7Enter(); };
    ComboBox7->OnExit = [this](TComponent*) { ComboBox7Exit(); };
    ComboBox8->OnEnter = [this](TComponent*) { ComboBox8Enter(); };
    ComboBox8->OnExit = [this](TComponent*) { ComboBox8Exit(); };

    ComboBox3->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox3KeyPress(key); };
    ComboBox1->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox1KeyPress(key); };
    // Both report fields share the numeric filter.
    ComboBox2->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox1KeyPress(key); };
    ComboBox4->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox4KeyPress(key); };
    ComboBox5->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox5KeyPress(key); };
    ComboBox6->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox6KeyPress(key); };
    ComboBox7->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox7KeyPress(key); };
    ComboBox8->OnKeyPress = [this](TComponent*, QChar& key) { ComboBox8KeyPress(key); };

    SpeedButton1->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton1MouseDown(); };
    SpeedButton1->OnMouseUp = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton1MouseUp(); };
    SpeedButton2->OnMouseDown = [this](TComponent*, TMouseButton, TShiftState, int, int) { SpeedButton2MouseDown(); };
    SpeedButton2->OnClick = [this](TComponent*) { SpeedButton2Click(); };
    SpeedButton12->OnClick = [this](TComponent*) { SpeedButton12Click(); };
    OnKeyDown = [this](TComponent*, int& key, TShiftState shift) { FormKeyDown(key, shift); };
    OnKeyUp = [this](TComponent*, int& key, TShiftState shift) { FormKeyUp(key, shift); };

    ToolButton4->OnClick = [this](TComponent*) { ToolButton4Click(); };
    N26->OnClick = [this](TComponent*) { N26Click(); };
    English1->OnClick = [this](TComponent*) { English1Click(); };
    // The hint follows the caption, so a long last-contact line can be read in full.
    Label11->OnMouseMove = [this](TComponent*, TShiftState, int, int) { Label11->SetHint(Label11->Caption()); };
}

// ---------------------------------------------------------------- layout and history

void TForm1::SwitchLayout(const char* layout, std::optional<int> image)
{
    // The button picture changes only when an image index is given; otherwise the next FormShow
    // tick updates it from the active layout.
    platform::keyboard().loadLayout(QString::fromLatin1(layout));
    if (image)
        SetLayoutImage(*image);
}

void TForm1::ToolButton4Click()
{
    // Toggles by the text FormShow put in panel 4. A match switches to English, and anything else
    // switches to Russian.
    if (StatusBar1->PanelText(4) == QStringLiteral("Язык ввода > РУССКИЙ"))
        SwitchLayout(platform::kEnglishLayout, kEnglishLayoutImage);
    else
        SwitchLayout(platform::kRussianLayout, kRussianLayoutImage);
}

void TForm1::N26Click()
{
    SwitchLayout(platform::kRussianLayout, kRussianLayoutImage);
}

void TForm1::English1Click()
{
    SwitchLayout(platform::kEnglishLayout, kEnglishLayoutImage);
}

void TForm1::LoadHistory(TComboBox* field, const char* programPath)
{
    // The list is read at every entry into its field, so an unreadable one is told once, not at
    // every entry, until it is read again.
    const HistoryRead read = ReadHistoryList(QString::fromLatin1(programPath));
    // A read counts as successful when it returned no error text.
    ReportOwnAccess(QString::fromLatin1(programPath), FileAccess::Read, read.error.isEmpty(), read.error,
                    [](const QString& text) { Application->MessageBox(text, kNoticeCaption, MB_OK | MB_ICONWARNING); });
    // The field keeps its items when the read gave no list.
    if (read.items)
        SetFieldItems(field, *read.items);
}

void TForm1::AddToHistory(TComboBox* field, const char* programPath)
{
    const QString text = field->Text();
    // Nothing is stored when BelongsInHistory rejects the text.
    if (!BelongsInHistory(field->Items(), text))
        return;
    const QStringList items = WithHistoryItem(field->Items(), text, field->Sorted());
    // The field gets the new list before the write, so it keeps the entry for this session even if
    // the write fails.
    field->SetItems(items);
    QString error;
    const bool written = WriteHistoryList(QString::fromLatin1(programPath), items, &error);
    ReportOwnAccess(QString::fromLatin1(programPath), FileAccess::Write, written, error,
                    [](const QString& text) { Application->MessageBox(text, kNoticeCaption, MB_OK | MB_ICONERROR); });
}

void TForm1::ComboBox4Enter()
{
    // Caps Lock is forced on for the callsign, and ComboBox4Exit turns it off again.
    if (!platform::keyboard().capsLock())
        platform::keyboard().setCapsLock(true);
    SwitchLayout(platform::kEnglishLayout, kEnglishLayoutImage);
    LoadHistory(ComboBox4, kCallsignHistory);
}

void TForm1::ComboBox4Exit()
{
    if (platform::keyboard().capsLock())
        platform::keyboard().setCapsLock(false);
    // Read before Edit1 may be emptied, so the lookups below still get the callsign.
    const QString callsign = ComboBox4->Text();
    Edit1->SetText(callsign);
    AddToHistory(ComboBox4, kCallsignHistory);

    // Selecting the whole page for a moment repaints it, with the matches of the filter
    // highlighted; without the highlight option the filter is emptied first.
    if (Edit1->Text().isEmpty() || !settings_.isYes(SettingsLine::ShowCallsignMatches))
        Edit1->SetText(QString());
    TStringGrid* grid = Form5->StringGrid1;
    // The wide selection forces a repaint of the whole page with its highlights. The 16 ms sleep
    // blocks the UI thread so the highlight stays drawn before the selection shrinks to one cell.
    grid->SetSelection({1, 1, 13, grid->RowCount()});
    grid->Repaint();
    platform::sleepMs(16);
    grid->SetSelection({1, 1, 1, 1});

    // Auto-fill runs before the correspondent lookup, both with the callsign read on exit.
    RunPageAutoFill();
    LookUpCorrespondent(callsign);

    // Label11 keeps its previous caption when LastContactText gives nothing.
    if (const std::optional<QString> line = LastContactText(*grid, callsign, settings_.isYes(SettingsLine::ShowLastContact)))
        Label11->SetCaption(*line);
}

void TForm1::ComboBox5Enter()
{
    SwitchLayout(platform::kRussianLayout, kRussianLayoutImage);
    LoadHistory(ComboBox5, kNameHistory);
}

void TForm1::ComboBox5Exit()
{
    AddToHistory(ComboBox5, kNameHistory);
}

void TForm1::ComboBox6Enter()
{
    // No image index, so the button picture is left to the next tick.
    SwitchLayout(platform::kRussianLayout, std::nullopt);
    LoadHistory(ComboBox6, kQthHistory);
}

void TForm1::ComboBox6Exit()
{
    AddToHistory(ComboBox6, kQthHistory);
}

void TForm1::ComboBox7Enter()
{
    SwitchLayout(platform::kEnglishLayout, kEnglishLayoutImage);
    LoadHistory(ComboBox7, kLocatorHistory);
}

void TForm1::ComboBox7Exit()
{
    // Leaving the locator field returns to Russian without touching the button picture.
    SwitchLayout(platform::kRussianLayout, std::nullopt);
    AddToHistory(ComboBox7, kLocatorHistory);
}

void TForm1::ComboBox8Enter()
{
    SwitchLayout(platform::kEnglishLayout, kEnglishLayoutImage);
}

void TForm1::ComboBox8Exit()
{
    SwitchLayout(platform::kRussianLayout, kRussianLayoutImage);
}

// ---------------------------------------------------------------- key filters

void TForm1::ComboBox3KeyPress(QChar& key) { FilterKey(KeyFilter::Numeric, key); }
void TForm1::ComboBox1KeyPress(QChar& key) { FilterKey(KeyFilter::Numeric, key); }
void TForm1::ComboBox4KeyPress(QChar& key) { FilterKey(KeyFilter::Callsign, key); }
void TForm1::ComboBox5KeyPress(QChar& key) { FilterKey(KeyFilter::Name, key); }
void TForm1::ComboBox6KeyPress(QChar& key) { FilterKey(KeyFilter::Qth, key); }
void TForm1::ComboBox7KeyPress(QChar& key) { FilterKey(KeyFilter::Locator, key); }
void TForm1::ComboBox8KeyPress(QChar& key) { FilterKey(KeyFilter::Locator, key); }

// ---------------------------------------------------------------- adding and deleting

int TForm1::AppendContactRow()
{
    TStringGrid* grid = Form5->StringGrid1;
    // With 5 rows, row 4 becomes the record, the grid grows to 6 rows and cell 0 of row 4 reads
    // "4".
    const int row = grid->RowCount() - 1;   // the trailing empty row becomes the record
    grid->SetRowCount(grid->RowCount() + 1);
    grid->SetCell(0, row, QString::number(row));
    return row;
}

void TForm1::FillContactRow(int row)
{
    TStringGrid* grid = Form5->StringGrid1;
    const TControl* cells[] = {ComboBox3, ComboBox9, ComboBox4, ComboBox1, ComboBox2, ComboBox5, ComboBox6,
                               ComboBox7, ComboBox8, LabeledEdit7, LabeledEdit8, LabeledEdit11};
    // Columns 1 to 12 take the twelve controls in this order; column 0 holds the row number.
    int col = 1;
    for (const TControl* field : cells)
        grid->SetCell(col++, row, field->Caption());
}

void TForm1::ScrollAfterAdding(bool byMouse)
{
    TStringGrid* grid = Form5->StringGrid1;
    // The grid scrolls only when AddScrollTopRow returns a top row.
    if (const std::optional<int> top = AddScrollTopRow(byMouse ? AddPath::Mouse : AddPath::Enter, Label10->Caption(),
                                                      Screen->Width(), grid->Font()->Size(), grid->RowCount()))
        grid->SetTopRow(*top);
}

void TForm1::ClearContactFields()
{
    for (TComboBox* field : {ComboBox4, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
        field->SetText(QString());
    ShowLastAction(QString());
}

void TForm1::AddAwaitsRelease(int boxesBefore)
{
    // The add stays unfinished until FinishAdd runs, on release or at once when a box appeared.
    addUnfinished_ = true;
    // The release of the button or key went to the box and will not come here.
    if (dialogs::BoxesShown() != boxesBefore)
        FinishAdd();
}

void TForm1::FinishAdd()
{
    // std::exchange clears the flag and returns its old value, so a second call, such as the later
    // release, does nothing.
    if (!std::exchange(addUnfinished_, false))
        return;   // ended already, when a box took the release
    ClearContactFields();
    Button1Click();
}

void TForm1::SpeedButton1MouseDown()
{
    // Counted before any step that can show a box, so AddAwaitsRelease can tell whether one
    // appeared during the add.
    const int boxes = dialogs::BoxesShown();
    const int row = AppendContactRow();
    ScrollAfterAdding(true);
    // The callsign field's exit work runs before the row is filled, as on the Enter path.
    ComboBox4Exit();
    FillContactRow(row);
    StatusBar1->SetPanelText(5, kContactAdded);
    AddAwaitsRelease(boxes);
}

void TForm1::SpeedButton1MouseUp()
{
    FinishAdd();
}

void TForm1::FormKeyDown(int& key, TShiftState)
{
    // Another key going down ends the held Enter, also when its release went to a message box.
    if (key != VK_RETURN)
        EnterAdded = false;
    const TStringGrid* grid = Form5->StringGrid1;
    // On a page with fewer than 3 rows or other than 14 columns, keys go untouched and silent.
    // This check comes before the refusal beep.
    if (grid->RowCount() < 3 || grid->ColCount() != 14)
        return;
    if (key != VK_RETURN) {
        RefusedKeyBeep();
        return;
    }
    if (EnterAdded)
        return;   // the held key repeating
    EnterAdded = true;
    const int boxes = dialogs::BoxesShown();
    const int row = AppendContactRow();
    RunPageAutoFill();
    ComboBox4Exit();
    ScrollAfterAdding(false);
    FillContactRow(row);
    StatusBar1->SetPanelText(5, kContactAdded);
    // Written once the row holds the contact, so the working copy never lacks it.
    Button1Click();
    AddAwaitsRelease(boxes);
}

void TForm1::FormKeyUp(int& key, TShiftState)
{
    // Any key release on a page with fewer than 3 rows beeps.
    if (Form5->StringGrid1->RowCount() < 3) {
        RefusedKeyBeep();
        return;
    }
    // Only the release of an Enter that added a contact clears the fields: otherwise they hold
    // a contact that was never added.
    if (key != VK_RETURN || !EnterAdded)
        return;
    EnterAdded = false;
    FinishAdd();
}

void TForm1::SpeedButton2MouseDown()
{
    const TStringGrid* grid = Form5->StringGrid1;
    // Shows column 0 of the last record, the row above the trailing empty row, which the click
    // then deletes.
    StatusBar1->SetPanelText(5, QStringLiteral("Последняя удаленная строка № ") + grid->Cells(0, grid->RowCount() - 2));
}

void TForm1::SpeedButton2Click()
{
    TStringGrid* grid = Form5->StringGrid1;
    // With fewer than 3 rows there is no record to remove: row 1 is emptied and a beep sounds.
    if (grid->RowCount() < 3) {
        grid->SetRows(1, {});
        platform::sound().beep();
        return;
    }
    // The last record is emptied and the grid shrinks by one: with 6 rows, row 4 is cleared and
    // becomes the trailing empty row.
    grid->SetRows(grid->RowCount() - 2, {});
    grid->SetRowCount(grid->RowCount() - 1);
}

void TForm1::SpeedButton12Click()
{
    // Clears all nine fields, unlike ClearContactFields, which keeps band, mode and reports for
    // the next contact.
    for (TComboBox* field : {ComboBox3, ComboBox9, ComboBox4, ComboBox1, ComboBox2, ComboBox5, ComboBox6, ComboBox7, ComboBox8})
        field->SetText(QString());
    ShowLastAction(QString());
}
