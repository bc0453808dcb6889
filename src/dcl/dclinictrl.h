#pragma once

#include "dcl/dclcomponent.h"
#include "dcl/dcltypes.h"

#include <QString>
#include <cstdint>
#include <functional>

using TDclStringEvent = std::function<void(TComponent* Sender, QString& S)>;

// Where settings would be kept and how stored strings are protected; it reads and writes no
// settings itself.
class TDclIniCtrl : public TDclCustomComponent {
public:
    explicit TDclIniCtrl(TComponent* owner = nullptr) : TDclCustomComponent(owner) {}

    bool AlphaCounter() const { return alphaCounter_; }
    void SetAlphaCounter(bool value);
    bool Common = true;
    const QString& IniFile() const { return iniFile_; }
    void SetIniFile(const QString& name);
    TDclPathPrefix IniPrefix = ppWindows;
    std::uint8_t MaxEntries() const { return maxEntries_; }
    void SetMaxEntries(std::uint8_t value);
    bool NetUser() const { return netUser_; }
    void SetNetUser(bool value);
    QString User;
    QString RegPath;
    TDclRegRootKey RegRoot = rpCurrentUser;
    TDclIniTarget Target() const { return target_; }
    void SetTarget(TDclIniTarget value);
    TDclIniTarget EffectiveTarget() const { return effectiveTarget_; }
    std::uint16_t EncKey = 58206;
    bool Encoded = false;
    TDclIniCryptMode CryptMode = icmKey;
    TDclStringEvent OnEncodeString, OnDecodeString;

    virtual QString GetUserName() const;
    virtual void EncodeString(const QString& Source, QString& Dest);
    virtual void DecodeString(const QString& Source, QString& Dest);

private:
    bool alphaCounter_ = false;
    QString iniFile_;
    std::uint8_t maxEntries_ = 16;
    bool netUser_ = false;
    TDclIniTarget target_ = itAuto;
    TDclIniTarget effectiveTarget_ = itRegistry;
};

// A file name's extension ("" for none), as the classic routine finds it: from the last dot
// after the last path separator.
QString FileExtension(const QString& name);
QString ChangeFileExtension(const QString& name, const QString& extension);
