#pragma once
// Content-file types of analytics: the service, the event description assets and the senders.
namespace engine { class TypeRegistry; }

void RegisterAnalyticsTypes(engine::TypeRegistry& types);
