#pragma once
// Registers the catalogue's asset types (space objects, parameters, the record table) and its record
// structs for content files. QuestButtonData is registered by the quests module, which owns QuestData.
namespace engine { class TypeRegistry; }

void RegisterCatalogueTypes(engine::TypeRegistry& types);
