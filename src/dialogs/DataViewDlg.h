// Every parameter of a program in one table, a column for each channel, as it was when the dialog opened.
#pragma once

#include "dialogs/ToolDialog.h"
#include "model/Audio_Data.h"

namespace sonavel {

class CDataViewDlg : public ToolDialog {
public:
    CDataViewDlg(QWidget* parent, const CAudio_Data& program, ModelKind model);

private:
    void FillTable(const CAudio_Data& program, ModelKind model);
    void FitScreen();

    ReportList* m_list = nullptr;
    QString m_printHeader;
};

}  // namespace sonavel
