// What the main frame can be asked to do with WM_COMMAND. The menu's actions carry these as their object names.
#pragma once

namespace sonavel {

enum CommandId {
    ID_START_PAGE_MENU = 32771,
    ID_MODEL_4080 = 32772,
    ID_MODEL_3060 = 32773,
    ID_START_PAGE = 32774,
    ID_MODEL_2040 = 32775,

    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_MRU_FIRST = 57616,
    ID_FILE_MRU_LAST = 57619,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_WINDOW_NEW = 57648,
    ID_WINDOW_ARRANGE = 57649,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
};

}  // namespace sonavel
