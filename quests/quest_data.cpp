#include "quests/quest_data.h"

#include "engine/prefs/player_prefs.h"

bool QuestData::IsComplete() const { return engine::PlayerPrefs::GetInt(QuestId(), 0) != 0; }

bool QuestData::IsUnlock() const { return !prevQuest || prevQuest->IsComplete(); }

void QuestData::Complete(bool status) {
  if (IsComplete()) return;
  engine::PlayerPrefs::SetInt(QuestId(), status ? 1 : 0);
  engine::PlayerPrefs::Save();
}
