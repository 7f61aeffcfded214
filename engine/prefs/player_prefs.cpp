/*
 * Forwards each call to the current runtime's PrefsStore, looked up afresh every time, so no state
 * lives here. Set and delete calls only queue changes in that store, which Save commits together.
 */
#include "engine/prefs/player_prefs.h"

#include "engine/prefs/prefs_store.h"

namespace engine {

static PrefsStore& Store() { return Runtime::Current().GetService<PrefsStore>(); }

int PlayerPrefs::GetInt(const std::string& key, int def) { return Store().GetInt(key, def); }
void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
// Commits at once only if the store is writable and neither this key nor a DeleteAll has a change
// waiting; otherwise the sum is queued for Save.
int PlayerPrefs::AddInt(const std::string& key, int delta) { return Store().AddInt(key, delta); }
float PlayerPrefs::GetFloat(const std::string& key, float def) { return Store().GetFloat(key, def); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
  return Store().GetString(key, def);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
