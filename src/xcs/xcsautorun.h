#pragma once

#include "xcs/xcscomponent.h"
#include "xcs/xcsregistry.h"

// Starts the program (FileName) when the user logs in: AutoRun adds or removes its entry.
class TxcsAutoRun : public TxcsComponent {
public:
    explicit TxcsAutoRun(TComponent* owner);

    bool AutoRun() const { return autoRun_; }
    void SetAutoRun(bool autoRun);
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }
    TxcsAutoExecKind Kind() const { return kind_; }
    void SetKind(TxcsAutoExecKind kind) { kind_ = kind; }
    void Loaded() override;

private:
    void Apply();

    bool autoRun_ = false;
    QString fileName_;
    TxcsAutoExecKind kind_ = aekMachineRun;
};
