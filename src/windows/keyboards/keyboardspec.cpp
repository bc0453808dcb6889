/*
 * Builds the fixed table of the five on-screen keyboard specs and hands out entries by window
 * number, along with the instruction text each keyboard's " ? " label shows. The table is made
 * once, on the first KeyboardSpecOf call. Later entries start as copies of earlier ones and
 * override only the fields that differ, so any field not reassigned keeps the value of the entry
 * it was copied from. KeyboardInstruction joins fixed phrases around a spec's two hint words.
 */
#include "windows/keyboards/keyboardspec.h"

#include "windows/main/tform1.h"

#include <map>

namespace {

// Each spec is stored under the same key as its number field; 30 has no entry.
std::map<int, KeyboardSpec> MakeSpecs()
{
    const QString wideShow = QStringLiteral("  Показать  ");
    std::map<int, KeyboardSpec> specs;

    // Latin grid, since cyrillic stays false, with "/" as the 37th key. After "Показать", focus
    // goes to ComboBox4 and then ComboBox1, ending on ComboBox1.
    KeyboardSpec callsign;
    callsign.number = 27;
    callsign.extraKey = QLatin1Char('/');
    callsign.target = &TForm1::ComboBox4;
    callsign.afterShow = {&TForm1::ComboBox4, &TForm1::ComboBox1};
    callsign.afterContinue = &TForm1::ComboBox1;
    callsign.anchor = &TForm1::ComboBox4;
    callsign.anchorLeft = 10;
    callsign.anchorTop = 110;
    callsign.clientWidth = 295;
    callsign.clientHeight = 215;
    callsign.showCaption = wideShow;
    callsign.deleteCaption = QStringLiteral("Удалить");
    callsign.deleteLeft = 172;
    callsign.deleteWidth = 113;
    callsign.continueLeft = 40;
    callsign.continueWidth = 249;
    callsign.handCursor = true;
    callsign.showHint = QStringLiteral("Показать ближайшее совпадение позывного если есть в базе данных . ");
    callsign.continueHint = QStringLiteral("Сохранить введенные данные в поле Позывной и закрыть экранную клавиатуру.");
    callsign.hintWord = QStringLiteral("позывной ");
    callsign.hintWordAgain = QStringLiteral("позывной");
    specs[27] = callsign;

    // Cyrillic grid. extraKey and handCursor keep their defaults, so this window has no 37th key
    // and no pointing cursor.
    KeyboardSpec name;
    name.number = 28;
    name.cyrillic = true;
    name.target = &TForm1::ComboBox5;
    name.afterShow = {&TForm1::ComboBox6};
    name.afterContinue = &TForm1::ComboBox5;
    name.anchor = &TForm1::ComboBox5;
    name.anchorLeft = 10;
    name.anchorTop = 110;
    name.clientWidth = 263;
    name.clientHeight = 225;
    name.showCaption = QStringLiteral("Показать  ");
    name.deleteCaption = QStringLiteral("Удалить");
    name.deleteLeft = 160;
    name.deleteWidth = 97;
    name.continueLeft = 6;
    name.continueWidth = 251;
    name.showHint = QStringLiteral("Показать ближайшее совпадение имени если есть в базе данных . ");
    name.continueHint = QStringLiteral("Сохранить введенные данные в поле Имя оператора и закрыть экранную клавиатуру.");
    name.hintWord = QStringLiteral("имя ");
    name.hintWordAgain = QStringLiteral("имя");
    specs[28] = name;

    // Copied from the name entry, so it keeps the Cyrillic grid, the 10/110 anchor offsets, the
    // delete geometry 160/97, the continue geometry 6/251 and the "Удалить" caption.
    KeyboardSpec town = name;
    town.number = 29;
    town.target = &TForm1::ComboBox6;
    town.afterShow = {&TForm1::ComboBox7};
    town.afterContinue = &TForm1::ComboBox6;
    town.anchor = &TForm1::ComboBox6;
    town.clientWidth = 264;
    town.clientHeight = 224;
    town.showCaption = QStringLiteral("Показать");
    town.showHint = QStringLiteral("Показать ближайшее совпадение QTH если есть в базе данных .");
    town.continueHint = QStringLiteral("Сохранить введенные данные в поле QTH оператора и закрыть экранную клавиатуру.");
    town.hintWord = QStringLiteral("QTH ");
    town.hintWordAgain = QStringLiteral("QTH");
    specs[29] = town;

    // Copied from callsign, so it keeps the Latin grid, handCursor, anchorTop 110, clientHeight
    // 215, the wide show caption and the delete geometry 172/113. Its anchor is ComboBox8 rather
    // than its target ComboBox7, and anchorLeft -220 puts the window to the left of that field.
    KeyboardSpec locator = callsign;
    locator.number = 31;
    locator.extraKey = QLatin1Char('-');
    locator.target = &TForm1::ComboBox7;
    locator.afterShow = {&TForm1::ComboBox8};
    locator.afterContinue = &TForm1::ComboBox7;
    locator.anchor = &TForm1::ComboBox8;
    locator.anchorLeft = -220;
    locator.clientWidth = 296;
    locator.deleteCaption = QStringLiteral(" Удалить");
    locator.continueLeft = 38;
    locator.continueWidth = 251;
    locator.showHint = QStringLiteral("Показать ближайшее совпадение QTH локатора если есть в базе данных . ");
    locator.continueHint = QStringLiteral("Сохранить введенные данные в поле QTH локатор и закрыть экранную клавиатуру.");
    locator.hintWord = QStringLiteral("QTH локатор");
    locator.hintWordAgain = QStringLiteral("QTH локатор");
    specs[31] = locator;

    // Copied from locator, so it keeps "-", anchor ComboBox8, clientWidth 296 and the continue
    // geometry 38/251. With the anchor's left at 400, the window's left becomes 400 - 215 = 185.
    KeyboardSpec rda = locator;
    rda.number = 32;
    rda.target = &TForm1::ComboBox8;
    rda.afterShow = {&TForm1::ComboBox7};
    rda.afterContinue = &TForm1::ComboBox8;
    rda.anchorLeft = -215;
    rda.clientHeight = 216;
    rda.deleteLeft = 180;
    rda.deleteWidth = 109;
    rda.showHint = QStringLiteral("Показать ближайшее совпадение RDA района если есть в базе данных. ");
    rda.continueHint = QStringLiteral("Сохранить введенные данные в поле RDA и закрыть экранную клавиатуру.");
    rda.hintWord = QStringLiteral("RDA район");
    rda.hintWordAgain = QStringLiteral("RDA район");
    specs[32] = rda;

    return specs;
}

} // namespace

const KeyboardSpec& KeyboardSpecOf(int number)
{
    // A function-local static, so the table is built on the first call only. at() throws
    // std::out_of_range for any number other than 27, 28, 29, 31 or 32.
    static const std::map<int, KeyboardSpec> specs = MakeSpecs();
    return specs.at(number);
}

QString KeyboardInstruction(const KeyboardSpec& spec)
{
    // The words are inserted exactly as stored, so any spacing around them comes from hintWord and
    // hintWordAgain themselves.
    return QStringLiteral("Вводите с помощью мышки ") + spec.hintWord + QStringLiteral(" и жмите ")
        + QStringLiteral("\"Показать\"")
        + QStringLiteral(" для поиска в базе данных ближайшего совпадения, если совпадений нет то набирите ")
        + spec.hintWordAgain + QStringLiteral(" полностью и жмите Продолжить ввод данных.");
}
