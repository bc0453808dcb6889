#pragma once

#include "dcl/dclobject.h"

#include <QString>
#include <cstdint>

enum TDclCurrencyMode : std::uint8_t { cmSystem, cmUser };

// How the currency fields write and read an amount. Amounts are whole units of 1/10000.
class TDclCurrencySettings : public TDclObject {
public:
    TDclCurrencySettings() { LoadSystemFormats(); }
    QString ClassName() const override { return QStringLiteral("TDclCurrencySettings"); }

    TDclCurrencyMode SystemDefaults() const { return mode_; }
    // cmSystem reloads the regional formats at once.
    void SetSystemDefaults(TDclCurrencyMode Value);
    // 0 PositiveFormatStr, 1 NegativeFormatStr, 2 Symbol.
    const QString& GetStrProp(int Index) const { return strings_[Index]; }
    void SetStrProp(int Index, const QString& Value) { Store(strings_[Index], Value); }
    const QString& PositiveFormatStr() const { return strings_[0]; }
    const QString& NegativeFormatStr() const { return strings_[1]; }
    const QString& Symbol() const { return strings_[2]; }

    std::uint8_t GroupSize = 3;
    std::uint8_t Decimals = 2;
    QChar DecimalChar = u',';
    QChar ThousandsChar = u' ';

    void LoadSystemFormats();
    void Assign(const TDclObject* Source) override;

    QString FormatAmount(std::int64_t amount) const;
    // The 1-based place in FormatAmount's text where the number begins.
    int AmountPosition(std::int64_t amount) const;
    // The amount a text holds, negative when it carries a "-" anywhere or stands in parentheses,
    // so that every pattern reads back what it wrote; an empty text or one that does not convert
    // gives 0.
    std::int64_t ParseAmount(const QString& text) const;

    // The patterns by their regional numbers ("¤" the symbol, "1,1" the number).
    static QString PositivePattern(int number);
    static QString NegativePattern(int number);

private:
    QString NumberText(std::int64_t amount) const;

    TDclCurrencyMode mode_ = cmSystem;
    QString strings_[3];
};
