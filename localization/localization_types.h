#pragma once
// Registers the localized-text components, their records and LanguageId for content files.
namespace engine { class TypeRegistry; }

void RegisterLocalizationTypes(engine::TypeRegistry& types);
