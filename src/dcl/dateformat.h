#pragma once

#include "dcl/dclobject.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

enum TDclDateFormats : std::uint8_t { dfShortSystem, dfLongSystem, dfCustom };

// A date as a day count from 30 December 1899 (0.0 stands for "no date"), and back. A count
// outside the years 1 to 9999, or not a number, gives no date.
double DclDateToDouble(const QDate& date);
QDate DclDoubleToDate(double value);

// How the date fields write and read a date, over the regional settings.
class TDclDateFormat : public TDclObject {
public:
    QString ClassName() const override { return QStringLiteral("TDclDateFormat"); }

    const QString& FormatStr() const { return formatStr_; }
    void SetFormatStr(const QString& Value);
    TDclDateFormats Format() const { return format_; }
    void SetFormat(TDclDateFormats Value) { Store(format_, Value); }
    // -1 uses the regional two-digit-year window.
    std::int8_t YearDelta() const { return yearDelta_; }
    void SetYearDelta(std::int8_t Value) { yearDelta_ = Value; }

    // Sent before FormatStr changes.
    TDclObjectEvent OnBeforeChange;

    void Assign(const TDclObject* Source) override;

    // The format in use, upper-cased, with "/" as the regional date separator for a custom one.
    QString EffectiveFormat() const;
    // The date as a field shows it without the focus; an invalid date gives "".
    QString FormatDate(const QDate& date) const;
    // The date with every field at a fixed width, so the caret can move between fields.
    QString EditingText(const QDate& date) const;
    // The date a text spells in the format; an invalid one (or no month name) is a null date.
    QDate ParseDate(const QString& text) const;
    int Pivot() const;

    // The fields of an editing text: 1-based start, length and letter ('D', 'M' or 'Y').
    struct Field {
        int Start;
        int Length;
        QChar Letter;
    };
    std::vector<Field> Fields(const QString& text) const;
    // The field under a caret (counted from 1): 0 beyond the text's end, -1 between fields.
    int FieldAt(const QString& text, int caretPos) const;
    // The first position of the field after or before the one under the caret (1 before the first).
    int NextFieldStart(const QString& text, int caretPos) const;
    int PreviousFieldStart(const QString& text, int caretPos) const;

private:
    QString Write(const QDate& date, bool editing) const;

    QString formatStr_;
    TDclDateFormats format_ = dfShortSystem;
    std::int8_t yearDelta_ = -1;
};
