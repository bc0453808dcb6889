#pragma once

#include "toolkit/filedialogs.h"
#include "toolkit/stdctrls.h"
#include "toolkit/tform.h"

// A message with one chosen file attached, handed to the mail client.
class TForm21 : public TForm {
public:
    explicit TForm21(TComponent* owner);

    static constexpr const char* kRecipient = "Введите адрес получателя";
    static constexpr const char* kSubject = "Моя тема";
    static constexpr const char* kBody = "С уважением ...";

    BuiltOnUse<TButton> BitBtn1{controlsOnShow_};
    BuiltOnUse<TOpenDialog> OpenDialog1{controlsOnShow_};
    void BitBtn1Click();
    // The mail client is done with the message: the notice, with the reason when it did not go.
    void MailResult(int result, const QString& reason);

private:
    void BuildControls();
};

extern FormInstance<TForm21> Form21;
