// Message boxes and the system's file and print dialogs. Each runs a modal loop, in which timers and replies go on.
#pragma once

#include <QString>

class QPrinter;

namespace sonavel {

enum class MessageIcon { Warning, Stop };
enum class FileUse { Open, Save };

/// Reached through Service<Prompts>.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void ShowMessage(const QString& text, MessageIcon icon);
    virtual bool ConfirmOverwrite(const QString& path);
    /// Lists the files that match `pattern`, starting where the last dialog ended. Empty if cancelled.
    virtual QString ChooseFile(FileUse use, const QString& pattern);
    virtual bool SetUpPrinter(QPrinter& printer);
};

void ShowMessage(const QString& text, MessageIcon icon = MessageIcon::Warning);

}  // namespace sonavel
