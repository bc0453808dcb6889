#pragma once

// For its lifetime, the program's stay-on-top windows stand aside so that a modal window, box
// or dialog is above every other window of the program; they are raised again afterwards.
// Scopes nest: only the outermost one lowers and raises.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    // A modal window, box or dialog is up.
    static bool Active();
};
