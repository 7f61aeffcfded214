#include "services/kiv_parse_json_config.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/application.h"
#include "engine/core/first_instance.h"
#include "engine/core/game_object.h"
#include "engine/net/web_request.h"

void KivParseJsonConfig::isParseEnd(std::function<void()> callback) {
  if (!callback) return;
  if (isInit) {
    callback();
  } else {
    Init.Add(std::move(callback));
  }
}

std::optional<KivBuildParams> KivParseJsonConfig::GetKivBuildParams() {
  if (!KivBuildParamsInside::_loaded) return std::nullopt;
  return KivBuildParams();
}

std::optional<KivProjectInfo> KivParseJsonConfig::GetKivProjectInfo() {
  if (!KivProjectInfoInside::_loaded) return std::nullopt;
  return KivProjectInfo();
}

bool KivParseJsonConfig::IsValid(const std::string& element, const std::vector<std::string>& list) {
  return std::find(list.begin(), list.end(), element) != list.end();
}

KivParseJsonConfig* KivParseJsonConfig::CreateReader() {
  engine::GameObject* go = engine::GameObject::Create("KivConfigsParser");
  return go->AddComponent<KivParseJsonConfig>();
}

void KivParseJsonConfig::ResetForTests() {
  instance.reset();
  isInit = false;
  parsingBuildParams = false;
  parsingProjectInfo = false;
  printDebug = false;
  Init.Clear();
  KivBuildParamsInside::ResetForTests();
  KivProjectInfoInside::ResetForTests();
}

void KivParseJsonConfig::Start() {
  if (!engine::ClaimFirstInstance(instance, this)) return;
  if (KivBuildParamsInside::_loaded && KivProjectInfoInside::_loaded) return;  // read once per process
  ReadFile(KivBuildParamsInside::KIV_BUILDS_FILE_NAME, true);
  ReadFile(KivProjectInfoInside::KIV_PROJECT_FILE_NAME, false);
}

namespace {

std::string JoinPath(const std::string& folder, const std::string& file) {
  if (folder.empty()) return file;
  return folder.back() == '/' ? folder + file : folder + "/" + file;
}

// The whole file, or nullopt with the reason in `error`.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open '" + path + "': " + std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    *error = "cannot read '" + path + "'";
    return std::nullopt;
  }
  return text.str();
}

}  // namespace

void KivParseJsonConfig::ReadFile(const std::string& fileName, bool buildFile) {
  (buildFile ? parsingBuildParams : parsingProjectInfo) = true;
  const std::string path = JoinPath(engine::Application::dataPath(), fileName);
  if (path.find("://") != std::string::npos) {
    StartCoroutine(Fetch(path, buildFile));
    return;
  }
  std::string error;
  if (auto text = ReadWholeFile(path, &error)) {
    Parse(*text, buildFile);
  } else {
    ReadFailed(error);
  }
  CheckCompletion();
}

// Inside the application package the data folder is a URL; the file comes by web request.
engine::Coroutine KivParseJsonConfig::Fetch(std::string url, bool buildFile) {
  auto request = engine::WebRequest::Get(url);
  co_await request->Send();
  // A failed transfer (an HTTP error status included) is a read failure, not a file to validate.
  if (request->succeeded()) {
    Parse(request->text(), buildFile);
  } else {
    ReadFailed(url + ": " + request->error());
  }
  CheckCompletion();
}

void KivParseJsonConfig::Parse(std::string_view text, bool buildFile) {
  if (buildFile) {
    ParseBuildParams(text);
  } else {
    ParseProjectInfo(text);
  }
}

void KivParseJsonConfig::ReadFailed(const std::string& message) {
  logger.LogError("File reading error! Message: " + message);
  engine::Application::Quit(1);
}

void KivParseJsonConfig::CheckCompletion() {
  if (isInit || !KivBuildParamsInside::_loaded || !KivProjectInfoInside::_loaded) return;
  isInit = true;
  Init.Raise();
}
