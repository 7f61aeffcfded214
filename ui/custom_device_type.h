#pragma once
// The device class for layout tweaks. Android, desktop and web builds report neither class; an iOS build
// tells a tall notched phone (long side at least 2.1 times the short one) and a tablet (at most 1.5).
class CustomDeviceType {
 public:
  static bool GetIphoneX();
  static bool GetIpad();
};
