// What dialogs and editors may ask of the device view that opened them, whatever its model. The link can drop at any
// time while a dialog is open; whatever would go to the unit is then left out.
#pragma once

#include "model/BankRecord.h"

namespace sonavel {

class ChannelEditor;

class DeviceViewInterface {
public:
    virtual bool IsConnected() const = 0;
    /// Returns whether there was a link to close.
    virtual bool CloseSerialLink() = 0;
    /// Sends one of the unit-wide settings as the program now has it.
    virtual void SendRequest(SubCode code) = 0;

    // These show a change in every window of the document.
    virtual void RedrawGraphs() = 0;
    virtual void ShowInputName(int input) = 0;
    virtual void ShowOutputName(int output) = 0;
    virtual void ShowInputSource(int source, bool send) = 0;
    virtual void CopyChannel(int source, int target, Side side) = 0;
    /// The editor is about to delete itself.
    virtual void OnEditorClosed(const ChannelEditor& editor) = 0;

    virtual ProgramNames& GetProgramNames() = 0;
    // Each of these returns when its transfer or its file dialog is over.
    virtual void StoreProgram(int program) = 0;
    virtual void RecallProgram(int program) = 0;
    virtual void SaveProgramFile() = 0;
    virtual void OpenProgramFile() = 0;
    virtual void SendBankFromFile() = 0;
    virtual void ReadBank() = 0;

protected:
    ~DeviceViewInterface() = default;
};

}  // namespace sonavel
