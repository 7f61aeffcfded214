#pragma once
// Registers the application shell's components and event-channel assets for content files, and the
// shell methods that content may bind to UI notifications.
namespace engine { class TypeRegistry; }

void RegisterShellTypes(engine::TypeRegistry& types);
