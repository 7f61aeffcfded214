#pragma once
// Registers the quest module's assets (quests, games, rules, elements), its records and its scene
// components with their fields, and the methods content files can bind to.
namespace engine { class TypeRegistry; }

void RegisterQuestsTypes(engine::TypeRegistry& types);
