#pragma once

class TForm;

// The program's name for one of its windows (Form1, Form2 ...). It cannot outlive the window it
// names: freeing the window, however that comes about, empties it.
class FormInstanceBase {
public:
    FormInstanceBase(const FormInstanceBase&) = delete;
    FormInstanceBase& operator=(const FormInstanceBase&) = delete;

    explicit operator bool() const { return form_ != nullptr; }

protected:
    constexpr FormInstanceBase() = default;
    ~FormInstanceBase() { Name(nullptr); }
    // Names `form`, and no longer the window named before.
    void Name(TForm* form);
    TForm* form_ = nullptr;

private:
    friend class TForm;
};

template <class T>
class FormInstance : public FormInstanceBase {
public:
    constexpr FormInstance() = default;
    FormInstance& operator=(T* form)
    {
        Name(form);
        return *this;
    }
    FormInstance& operator=(decltype(nullptr))
    {
        Name(nullptr);
        return *this;
    }
    T* Get() const { return static_cast<T*>(form_); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
};
