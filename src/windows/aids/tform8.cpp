/*
 * The RDA district lookup. The build fills a sorted drop-down with the prefix of each entry from
 * RdaPrefixRegions(). Choosing a prefix reads RDA/<prefix>.txt from the program folder, decodes it
 * from CP1251, and shows its lines in the memo. A missing, oversized or unreadable file puts a
 * one-line message in the memo instead, replacing whatever was there before. Each showing docks
 * the window at the right edge of the screen and fits the memo to the window's height.
 */
#include "windows/aids/tform8.h"

#include "aids/rdaregions.h"
#include "app/programroutines.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "toolkit/formbuilder.h"
#include "toolkit/tapplication.h"

#include <QFileInfo>

FormInstance<TForm8> Form8;

namespace {

// A lookup file is a page of text; anything far larger is not one.
constexpr qint64 kLargestFile = 1 << 20;

} // namespace

TForm8::TForm8(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("Form8"));
    SetCaption(QStringLiteral("Определение RDA района"));
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu);
    SetBounds(0, 5, 330, 600);
    BuildControlsOnShow([this] { BuildControls(); });
    OnShow = [this](TComponent*) { FormShow(); };
}

// The list of prefix codes is filled here too: it is needed only once the window shows.
void TForm8::BuildControls()
{
    Label1 = CreateControl<TLabel>(this, this, "Label1");
    Label1->SetBounds(8, 8, 220, 16);
    Label1->SetCaption(QStringLiteral("Выбирите № района и букву префикса"));

    ComboBox1 = CreateControl<TComboBox>(this, this, "ComboBox1");
    ComboBox1->SetBounds(8, 28, 100, 21);
    ComboBox1->SetStyle(csDropDownList);
    ComboBox1->SetSorted(true);
    ComboBox1->SetDropDownCount(21);
    ComboBox1->SetHint(QStringLiteral("Выбирите из выпадающего списка номер района и первую букву префикса позывного."));
    QStringList codes;
    for (const RdaPrefixRegion& entry : RdaPrefixRegions())
        codes << QString::fromLatin1(entry.prefix);
    ComboBox1->SetItems(codes);
    // Nothing is chosen at first, so the memo stays empty until the first choice is made.
    ComboBox1->SetItemIndex(-1);
    ComboBox1->OnChange = [this](TComponent*) { ComboBox1Change(); };

    Memo1 = CreateControl<TMemo>(this, this, "Memo1");
    Memo1->SetBounds(8, 56, 308, 500);
    Memo1->SetReadOnly(true);
}

void TForm8::FormShow()
{
    // Docked 3 px from the right edge and 50 px short of the screen's height. For example, on a
    // 1920×1080 screen with a width of 330, the window is placed at x 1587 with a height of 1030,
    // and the memo then gets 1030 − 100 = 930.
    SetBounds(Screen->Width() - Width() - 3, 5, Width(), Screen->Height() - 50);
    Memo1->SetHeight(Height() - 100);
}

QString TForm8::RdaFilePath(const QString& code)
{
    return ProgramFolder() + QStringLiteral("/RDA/") + code + QStringLiteral(".txt");
}

void TForm8::ComboBox1Change()
{
    // The list is drop-down only, so Text() is always one of the listed prefixes.
    const QString path = RdaFilePath(ComboBox1->Text());
    // A missing or unreadable file is said so: the previous region's districts would be wrong.
    const QFileInfo info(path);
    if (!info.isFile()) {
        Memo1->SetLines({QStringLiteral("Нет файла ") + path});
        return;
    }
    if (info.size() > kLargestFile) {
        Memo1->SetLines({QStringLiteral("Файл ") + path + QStringLiteral(" слишком велик для просмотра.")});
        return;
    }
    QString error;
    const std::optional<QByteArray> bytes = platform::readWholeFile(path, &error);
    if (!bytes) {
        Memo1->SetLines({error});
        return;
    }
    QString text = platform::fromCp1251(*bytes);
    // CRLF pairs become single newlines; a lone CR is left as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only one trailing newline is dropped. "a\nb\n" gives two lines, and "a\n\n" gives "a" and an
    // empty line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    Memo1->SetLines(text.split(QLatin1Char('\n')));
}
