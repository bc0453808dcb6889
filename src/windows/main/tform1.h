#pragma once

#include "app/picturepan.h"
#include "app/settingsstore.h"
#include "app/filefailures.h"
#include "components/autopnl.h"
#include "toolkit/buttons.h"
#include "toolkit/comctrls.h"
#include "toolkit/extctrls.h"
#include "toolkit/menus.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

#include <QSize>

#include <functional>

// The main window: menus, toolbar, entry fields, page tools, status bar, the settings store,
// option marks, start-up and the exit.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    static constexpr const char* kSettingsFile = "C:\\TRV\\Nastroiki.trvN";
    static constexpr const char* kDataFolder = "C:\\TRV";
    static constexpr const char* kWorkingCopy = "C:\\TempTRV";
    static constexpr const char* kPrintCopy = "C:\\TmpPrint.txt";

    SettingsStore& Settings() { return settings_; }
    int GmtCorrectionHours = 0;

    // Components, as a form file would declare them.
    TMainMenu* MainMenu1;
    TPopupMenu* PopupMenu1;
    TControlBar* ControlBar1;
    TToolBar* ToolBar1;
    TToolButton *ToolButton3, *ToolButton1, *ToolButton2, *ToolButton6, *ToolButton4, *ToolButton5;
    TAutoPanel* AutoPanel2;
    TLabel* Label11;
    TProgressBar* Gauge1;
    TLabel *Label3, *Label9, *Label4, *Label1, *Label2, *Label5, *Label6, *Label7, *Label8;
    TComboBox *ComboBox3, *ComboBox9, *ComboBox4, *ComboBox1, *ComboBox2, *ComboBox5, *ComboBox6,
        *ComboBox7, *ComboBox8;
    TLabeledEdit *LabeledEdit7, *LabeledEdit8, *LabeledEdit11;
    TAutoPanel* AutoPanel1;
    TSpeedButton *SpeedButton7, *SpeedButton8, *SpeedButton6, *SpeedButton5, *SpeedButton10,
        *SpeedButton11, *SpeedButton4, *SpeedButton3, *SpeedButton1, *SpeedButton2, *SpeedButton12,
        *SpeedButton9;
    TEdit* Edit1;
    TAutoPanel* AutoPanel3;
    TScrollBox* ScrollBox1;
    TImage* Image1;
    std::optional<PicturePan> Image1Pan;   // double-click zoom and drag of the picture
    TLabel *Label10, *Label12, *Label0;
    TRichEdit* RichEdit1;
    TButton* Button1;
    TStatusBar* StatusBar1;
    TTimer *Timer1, *Timer2, *Timer6;

    // Menu items the handlers and other windows use.
    TMenuItem *N19, *N2, *N3, *N16, *N7, *Excel1, *Excel2, *N37, *N38, *N9;
    TMenuItem *N67, *N68, *N69, *GMT1, *N78, *N83, *RDA1, *N27, *N28, *N77, *N89, *TRV4;
    TMenuItem *N15, *N30, *N45, *N46, *N47, *N87, *N88, *N110, *N210, *N93, *N94, *N44;
    TMenuItem *N20, *N12;
    TMenuItem *N26, *English1, *RDA2, *N29, *N5, *N40, *N84, *N34;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormCanResize(int& newWidth, int& newHeight, bool& resize);
    void TakeFloorOnceMaximized();
    void FormCloseQuery(bool& canClose);
    void FormClose(TCloseAction& action);
    void Timer2Timer();
    void Timer6Timer();
    void N45Click();
    void N46Click();
    void N47Click();
    void N87Click();
    void N88Click();
    void N93Click();
    void N94Click();
    void N9Click();
    void ToolButton5Click();
    void N15Click();
    void N77Click();
    void Label4Click();
    void KeyboardLabelClick(TForm* keyboard);

    // The exit steps, in order; FormCloseQuery runs them. False when the operator kept an
    // unsaved page open by closing the save prompt.
    bool RunExit();
    bool OfferToSaveOpenPage();
    void BackUpDataFolder();
    // Writes the working copy of the open page.
    void Button1Click();
    // The log page grid's size; a page counts as open from three rows on.
    int LogPageRowCount() const;
    int LogPageColumnCount() const;
    // Lines 40 to 51 from the rectangles of the log page, map and correspondent windows.
    void StoreWindowRectangles();
    void StartMagnifier();
    void SetPointerFeedback(bool overEditButton);
    // The pointer left the log page: the award button stops blinking and shows.
    void StopAwardBlink(bool resetEditButton = true);

    // ---- Page commands (new, open, save, save as, close, working copy) ----
    class TOpenDialog* OpenDialog1;
    class TSaveDialog* SaveDialog1;
    // Creates the page dialogs and connects the page items and buttons to the handlers below.
    void BuildPageCommands();
    void N19Click();           // new page
    void ToolButton3Click();
    void N2Click();            // open page
    void ToolButton1Click();
    void ToolButton2Click();   // save
    void N3Click();
    void N16Click();           // save as
    void SpeedButton9Click();  // close page
    void N7Click();            // print, or the refusal without a page
    // A page is open while its grid has a record row besides the header and entry rows.
    bool PageOpen() const;
    void EnablePageButtons();
    // Says that the file just opened may not be a page of this program: it is shown as read,
    // and the operator is told to close it without saving. The award pages share it.
    void WarnOfForeignPage();
    // The refusal of New and Open while a page is open, with the close button blinking.
    void RefuseWhilePageOpen(int icon = MB_ICONWARNING);
    // Writes the open page to `path` (a program path) with the gauge running: rising and held
    // full for the save commands, or showing each pass and dropping back for the save prompt.
    // False, reported, when the file cannot be written; the old file is then as it was. The window
    // caption becomes `caption` (when given) once the file is written, so that it never names a
    // file the page is not in.
    bool WritePageWithGauge(const QString& path, bool rising, const QString& caption = {});
    // The working copy; false, reported, when it cannot be written.
    bool WriteWorkingCopyReported();
    // The text of a cell still being edited belongs to the page: it is put into the grid before
    // the page is written anywhere.
    void TakeCellBeingEdited();
    // A read or write the program made on its own, of `file` (a program path), or its failure with
    // `error`: the first failure of a file shows `box`, every failure stands in status panel 5 until
    // the file is read or written again.
    void ReportOwnAccess(const QString& file, FileAccess access, bool done, const QString& error,
                         const std::function<void(const QString&)>& box);
    // Status panel 5, the last action; with none to show, a read or write failure that still stands.
    void ShowLastAction(const QString& text);
    // ---- end of page commands ----

    // ---- Grid tools, the cell buffer and the TRV clipboard, spreadsheet exchange ----
    TMenuItem *N56, *N57, *N58, *TRV1, *TRV2, *N64, *TRV3, *N73, *N74, *N75, *N48;
    QString CellBuffer;     // filled by cut and copy, emptied by paste
    QString TrvClipboard;   // kept by its paste, emptied only by its clear command
    // Adds the cell and row items to the popup menu and wires the page tools; the constructor calls it.
    void BuildGridTools();
    void PopupMenu1Popup();
    void SpeedButton6Click();   // selection mode
    void SpeedButton6MouseMove();
    // Ends selection mode, as its button does and as showing or closing a page does: the callsign
    // field takes input again and the filter field and "Показать  совпадения" rest, with the filter
    // emptied.
    void LeaveSelectionMode();
    void SpeedButton8Click();   // show matches
    void SpeedButton5Click();   // editing on and off
    void SpeedButton3Click();   // last rows
    void SpeedButton4Click();   // top
    void SpeedButton10Click();  // enlarged page
    void SpeedButton11Click();  // standard page size
    void N56Click();            // cut
    void N57Click();            // copy
    void N58Click();            // paste
    void TRV1Click();           // copy to the TRV clipboard
    void TRV2Click();           // paste from it
    void N64Click();            // clear it
    void TRV3Click();           // show it
    void N74Click();            // insert below
    void N75Click();            // insert above
    void N48Click();            // delete the selected row
    void Excel1Click();         // export the page
    void Excel2Click();         // import a spreadsheet
    // ---- end of grid tools ----

    // ---- Clock and GMT correction ----
    // Builds the correction submenu and wires the clock; the constructor calls it.
    void BuildClock();
    // The clock tick: also the show handler, so the fields are filled before the first tick.
    void FormShow();
    // A correction menu item: its hours and status text become the current correction.
    void GmtCorrectionClick(int hours, const QString& statusText);
    void N5Click();
    void N68Click();
    // The 25 correction items, "+12 часов" down to "- 12 часов".
    std::array<TMenuItem*, 25> GmtItems{};
    // The image the layout button shows (4 Russian, 5 English; -1 before the first tick).
    int LayoutImage = -1;
    void SetLayoutImage(int index);
    // ---- end of clock ----

    // ---- Contact entry and history lists ----
    // Fills the entry fields' lists and wires their events; the constructor calls it.
    void BuildContactEntry();
    void ComboBox4Enter();
    void ComboBox4Exit();   // the callsign exit chain; both add paths run it too
    void ComboBox5Enter();
    void ComboBox5Exit();
    void ComboBox6Enter();
    void ComboBox6Exit();
    void ComboBox7Enter();
    void ComboBox7Exit();
    void ComboBox8Enter();
    void ComboBox8Exit();
    void ComboBox3KeyPress(QChar& key);
    void ComboBox1KeyPress(QChar& key);   // both report fields
    void ComboBox4KeyPress(QChar& key);
    void ComboBox5KeyPress(QChar& key);
    void ComboBox6KeyPress(QChar& key);
    void ComboBox7KeyPress(QChar& key);
    void ComboBox8KeyPress(QChar& key);
    void SpeedButton1MouseDown();
    void SpeedButton1MouseUp();
    void FormKeyDown(int& key, TShiftState shift);
    void FormKeyUp(int& key, TShiftState shift);
    void SpeedButton2MouseDown();
    void SpeedButton2Click();
    void SpeedButton12Click();
    void ToolButton4Click();
    void N26Click();
    void English1Click();
    // Replaces a field's items with its history file, when there is one.
    void LoadHistory(TComboBox* field, const char* programPath);
    // Adds the field's text to its history list and file when the list lacks it.
    void AddToHistory(TComboBox* field, const char* programPath);
    // Appends a row for the new contact: its number now, the fields' texts by FillContactRow.
    int AppendContactRow();
    void FillContactRow(int row);
    void ScrollAfterAdding(bool byMouse);
    void ClearContactFields();
    void SwitchLayout(const char* layout, std::optional<int> image);
    // An add ends on the release of its button or key: the five fields are emptied and the working
    // copy written. A box put up while the add runs takes that release, so the add then ends at
    // once. `boxesBefore` is the count of boxes when the add began.
    void AddAwaitsRelease(int boxesBefore);
    void FinishAdd();
    // Set while the Enter key that added a contact is held: its auto-repeats add nothing more,
    // and only its release clears the fields.
    bool EnterAdded = false;
    // ---- end of contact entry ----

    // ---- Window components ----
    class TstHintManager* stHintManager1 = nullptr;
    class TWcTrayIcon* WcTrayIcon1 = nullptr;
    void BuildWindowComponents();
    // The entry fields' text and background (lines 1 to 6) and the hint colours (13 to 18),
    // with the defaults for blank lines; the activation and the colour scheme both apply them.
    void ApplyStoredColours();
    // ---- end of window components ----

private:
    void BuildToolBar();
    void BuildEntryPanel();
    void BuildPageTools();
    void BuildClientArea();
    void BuildStatusBar();
    void BuildMenus();
    void BuildPopupMenu();
    void ApplyHints();
    void ApplyScreenClassFonts();
    void ApplyMarksFromStore();
    void StartPictureReads();
    void LoadSettings();

    SettingsStore settings_;
    FileFailures fileFailures_;
    int floorWidth_ = 0;   // the size floor recorded at each activation
    int floorHeight_ = 0;
    bool floorPending_ = false;
    QSize sizeAsked_;   // the size when maximising was asked for
    bool close9Red_ = false;
    bool addUnfinished_ = false;   // an add waits for its release to empty the fields
};

extern FormInstance<TForm1> Form1;
