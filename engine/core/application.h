#pragma once
// Facts about the application and the device, settable from tests and command-line flags.
//
//   if (Application::platform() == RuntimePlatform::Android) ...
//   Application::Quit(1);                          // the run ends after this frame with status 1
//   Screen::width(); Screen::set_sleepTimeout(SleepTimeout::NeverSleep);
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

enum class RuntimePlatform {
  LinuxPlayer, LinuxEditor, WindowsPlayer, WindowsEditor, OSXPlayer, OSXEditor,
  Android, IPhonePlayer, WebGLPlayer, WSAPlayerX64
};
// "linux", "windows", "macos", "android", "ios", "webgl", "wsa" (and the editor names "linux-editor" ...).
bool ParsePlatform(const std::string& text, RuntimePlatform* out);
const char* PlatformName(RuntimePlatform p);

// Device languages; names as written for --language.
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
  Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
  Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
  Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
  ChineseTraditional, Hindi, Unknown
};
const char* SystemLanguageName(SystemLanguage l);
// By enumeration name ("Russian", "ChineseSimplified") or by locale ("ru_RU.UTF-8", "zh_TW", "pt-BR").
bool ParseSystemLanguage(const std::string& text, SystemLanguage* out);
// Language of a POSIX locale name; Unknown when not recognised. zh_CN/zh_SG → ChineseSimplified,
// zh_TW/zh_HK/zh_MO → ChineseTraditional.
SystemLanguage LanguageFromLocale(const std::string& locale);
// Region part of a locale ("ru_RU.UTF-8" → "RU"), empty when absent.
std::string RegionFromLocale(const std::string& locale);

// What network the device reports; tests and flags set it (the desktop reports a local network).
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
namespace SleepTimeout { inline constexpr int NeverSleep = -1; inline constexpr int SystemSetting = -2; }

struct Resolution {
  int width = 0, height = 0, refreshRate = 60;
};

// A network interface as the reachability check sees it.
struct NetworkInterface {
  std::string name;
  bool up = false;        // administratively up and with a carrier
  bool loopback = false;
};

// Reachable (over the local network) when an interface other than loopback is up.
NetworkReachability ReachabilityOf(const std::vector<NetworkInterface>& interfaces);
// This machine's interfaces (getifaddrs); empty where the system cannot list them.
std::vector<NetworkInterface> ListNetworkInterfaces();

// Measures the reachability from a list of interfaces, at most once per refreshSeconds of real time.
// Without a list (a runtime that does not look, as in tests) the network counts as reachable.
struct ReachabilityProbe {
  std::function<std::vector<NetworkInterface>()> interfaces;
  double refreshSeconds = 3;

  NetworkReachability Read(double now);

 private:
  NetworkReachability last_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::optional<double> measuredAt_;
};

struct AppInfo {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool isEditor = false;
  bool isDevelopmentBuild = false;
  std::string productName = "orrery";
  std::string companyName = "orrery";
  std::string version = "0.1.0";
  std::string dataPath;            // read-only data folder of the package
  std::string persistentDataPath;  // writable per-user folder
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string regionCode;          // two letters, e.g. "RU"; may be empty
  int systemMemorySize = 4096;     // megabytes
  bool isFocused = true;
  // What Application::internetReachability() answers: a fixed value when set (tests pin it, e.g. to
  // NotReachable), otherwise the probe's measurement.
  std::optional<NetworkReachability> internetReachability;
  ReachabilityProbe reachability;
  bool runInBackground = true;

  // Screen.
  int screenWidth = 1280, screenHeight = 720;
  float dpi = 96;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
  int sleepTimeout = SleepTimeout::SystemSetting;
  bool fullScreen = false;
  std::vector<Resolution> resolutions{{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};

  // Quality levels; the level is an index into qualityNames.
  std::vector<std::string> qualityNames{"Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic"};
  int qualityLevel = 3;
  int masterTextureLimit = 0;

  // Quit request.
  bool quitRequested = false;
  int exitStatus = 0;

  // The window gained or lost focus; raised by the backend, delivered to components too.
  Event<bool> focusChanged;
  // Request to change the window's resolution: (width, height, fullscreen); the backend applies it.
  Event<int, int, bool> resolutionRequested;
};

struct Application {
  static RuntimePlatform platform();
  static bool isEditor();
  static bool isMobilePlatform();
  static const std::string& productName();
  static const std::string& version();
  static const std::string& dataPath();
  static const std::string& persistentDataPath();
  static SystemLanguage systemLanguage();
  static bool isFocused();
  static NetworkReachability internetReachability();
  // Asks the application to end after the current frame with `status`.
  static void Quit(int status = 0);
};

struct Screen {
  static int width();
  static int height();
  static float dpi();
  static ScreenOrientation orientation();
  static void set_orientation(ScreenOrientation o);
  static int sleepTimeout();
  static void set_sleepTimeout(int t);
  static bool fullScreen();
  static const std::vector<Resolution>& resolutions();
  static Resolution currentResolution();
  static void SetResolution(int w, int h, bool fullscreen);
};

struct SystemInfo {
  static int systemMemorySize();
};

struct QualitySettings {
  static int GetQualityLevel();
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static const std::vector<std::string>& names();
  // Mip levels dropped from every mip-mapped texture on upload: each halves both sides.
  static int masterTextureLimit();
  static void set_masterTextureLimit(int l);
  // The largest side a texture keeps on the GPU: kLowTierTextureSize on the levels below "Simple" and on
  // devices with kLowMemoryMb or less (a 2 GB phone runs out of memory with full-size planet maps);
  // 0 when only the driver limits it.
  static int maxTextureSize();
  static constexpr int kLowTierTextureSize = 2048;
  static constexpr int kLowMemoryMb = 2048;
  static constexpr int kFirstFullTextureLevel = 2;
};

// Reads the device defaults from the OS: language and region from the locale (LC_ALL, LC_MESSAGES, LANG),
// memory size from /proc/meminfo, folders from XDG; the reachability is measured from the machine's
// network interfaces from then on.
void FillAppInfoFromOS(AppInfo& info);

}  // namespace engine
