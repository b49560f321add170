/*
 * Reads one entry of a message list from JSON, reporting a wrong shape as error text before
 * anything is stored.
 */
#include "engine/object/message_list.hpp"

#include "engine/content/json.hpp"

namespace engine {

std::string FieldTraits<MessageList::Entry>::Read(const Json& j, MessageList::Entry& v, ReadContext& ctx) {
  if (!j.is_object() || !j.contains("target") || !j.contains("message") || !j["message"].is_string())
    return "expected {\"target\": path, \"message\": name}";
  // Stored before the target is read, so it stays set whatever that reader returns.
  v.message = j["message"].get<std::string>();
  return FieldTraits<Handle<GameObject>>::Read(j["target"], v.target, ctx);
}

}  // namespace engine
