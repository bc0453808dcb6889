#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The store's lines by what they hold. A colour triple (red, green, blue) and a window
// rectangle (Top, Left, Height, Width) are named by their first line; lines 24 to 29, 34 and 54
// on are template lines nothing reads.
namespace SettingsLine {
enum Index : int {
    ShowCallsignMatches = 0,        // "yes" / "no"
    EntryTextColor = 1,             // colour triple
    EntryBackColor = 4,             // colour triple
    FilterTextColor = 7,            // colour triple: a log page cell equal to the page filter
    FilterBackColor = 10,           // colour triple
    HintColor = 13,                 // colour triple
    HintTextColor = 16,             // colour triple
    FillFromEarlierContact = 19,    // "yes" / "no"
    ShowLastContact = 20,           // "yes" / "no"
    GmtCorrection = 21,             // whole hours
    KeepGmtCorrection = 22,         // "yes" / "no"
    GmtStatusText = 23,             // text of the GMT status panel
    TodayRowColor = 30,             // colour triple: row numbers of today's rows
    OpenPageMaximised = 33,         // "yes" / "no"
    MapPicture = 35,                // "1" to "4"
    MapUtcOffset = 36,              // hours
    BackupAtExit = 37,              // "1" / "0"
    RememberWindowPositions = 38,   // "1" / "0"
    BackupFolder = 39,              // path
    LogPageWindow = 40,             // window rectangle
    MapWindow = 44,                 // window rectangle
    CorrespondentWindow = 48,       // window rectangle
    ShowCorrespondentWindow = 52,   // "1" / "0"
    ShowMapWindow = 53,             // "1" / "0"
};
} // namespace SettingsLine

// The program's one configuration: text lines addressed by index, kept in a rich-text file.
// Its length is fixed by what was loaded; writing never adds a line.
class SettingsStore {
public:
    static constexpr int kTemplateLineCount = 83;
    static constexpr int kMinimumLineCount = 54;   // lines 0..53 are used by index
    static constexpr qint64 kMaximumFileSize = 16 * 1024 * 1024;

    SettingsStore();                               // starts as the template
    static QStringList templateLines();            // the 83-line template

    int count() const;
    QString line(int index) const;                 // "" past the end (or negative)
    void setLine(int index, const QString& text);  // ignored past the end; CR/LF inside become blanks
    const QStringList& lines() const;
    // Changes with every change of the lines, and no two states of any stores share one, so
    // what is derived from the lines can be kept until it changes.
    quint64 revision() const { return revision_; }

    // Option words compare exactly: "Yes" or " yes" is off.
    bool isYes(int index) const;                   // line == "yes"
    bool isOne(int index) const;                   // line == "1"

    // Colour triple at first, first+1, first+2. A line that is not a whole number gives that
    // component's default; a number outside 0..255 is clamped.
    std::array<int, 3> rgb(int first, std::array<int, 3> defaults) const;
    void setRgb(int first, int r, int g, int b);

    // Strict decimal whole number (optional sign, surrounding blanks); nullopt when not one.
    std::optional<int> wholeNumber(int index) const;

    // A window's rectangle in four lines Top, Left, Height, Width; nullopt when any of them is
    // not a whole number (only a hand-edited file holds such lines), so the window keeps its
    // design geometry.
    struct WindowRectangle {
        int top = 0, left = 0, height = 0, width = 0;
        bool operator==(const WindowRectangle&) const = default;
    };
    std::optional<WindowRectangle> windowRectangle(int first) const;
    void setWindowRectangle(int first, const WindowRectangle& rectangle);

    // hostPath is an already mapped host path. On success the content is replaced by the
    // file's lines (RTF, or plain Windows-1251 text); on failure it stays as it was.
    bool load(const QString& hostPath, QString* errorText);
    // The lines a loaded file of these bytes gives.
    static QStringList linesOfFile(const QByteArray& bytes);
    // Writes the whole store as RTF through a temporary beside the file, so a failure never
    // leaves half a file.
    bool save(const QString& hostPath, QString* errorText) const;

private:
    static quint64 nextRevision();

    QStringList lines_;
    quint64 revision_ = nextRevision();
};
