#include "services/kiv_logger_console.h"

void KivLoggerConsole::ResetForTests() {
  Instance.reset();
  lineSize = 300;
  customCodeEnable = false;
  customCodeIsInit = false;
  logs.reset();
  collapsedLogs.reset();
  ccEnableConsole = false;
  ccFontSize = 0;
  ccLineSize = 0;
}
