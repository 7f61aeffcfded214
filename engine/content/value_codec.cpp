/*
 * Converts JSON into vectors, colours and template references, and words the messages for values
 * that don't fit. The readers return true once the target is set and false otherwise, reporting
 * format mistakes through the ReadContext with DescribeJson telling what was found. Colours are
 * gathered in a local and stored only when complete, while ReadFloats writes into the caller's
 * array as it goes.
 */
#include "engine/content/value_codec.h"

#include <cctype>

#include "engine/content/resources.h"

namespace engine {

std::string DescribeJson(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return j.get<bool>() ? "true" : "false";
    // dump() adds quotes and escapes, so an empty string still shows up in the message as "".
    case Json::value_t::string: return "the string " + j.dump();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "the number " + j.dump();
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

// n may be at most 4, the number of names below, and out needs room for n floats.
bool ReadFloats(const Json& j, float* out, int n, ReadContext& ctx) {
  static const char* const kNames[] = {"x", "y", "z", "w"};
  if (j.is_array()) {
    if (int(j.size()) != n) {
      ctx.Error("expected " + std::to_string(n) + " numbers, found " + std::to_string(j.size()));
      return false;
    }
    for (int i = 0; i < n; ++i) {
      if (!j[i].is_number()) {
        ctx.Error("expected numbers, found " + DescribeJson(j[i]) + " at position " + std::to_string(i));
        return false;
      }
      out[i] = j[i].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    // Missing components keep their zero; unknown keys are mistakes worth reporting.
    for (auto& [k, v] : j.items()) {
      // The key's place in kNames is its index in out. With n = 2 the key "z" matches neither "x"
      // nor "y", so i ends at 2 and the key is refused.
      int i = 0;
      while (i < n && k != kNames[i]) ++i;
      if (i == n || !v.is_number()) {
        ctx.Error("unexpected '" + k + "' in a vector of " + std::to_string(n));
        return false;
      }
      out[i] = v.get<float>();
    }
    return true;
  }
  ctx.Error("expected an array of " + std::to_string(n) + " numbers, found " + DescribeJson(j));
  return false;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast matters: std::tolower is undefined for negative values, which a plain char above 127
  // can have.
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

bool ParseHexColor(const std::string& s, Color& out) {
  // Both lengths leave whole pairs after the '#', so s[i + 1] below stays inside the string.
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  float c[4] = {0, 0, 0, 1};
  for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "#FF8000" gives the pairs 255, 128 and 0, so 1.0, about 0.502 and 0.0; alpha keeps its 1
    // when there is no fourth pair.
    c[k] = float(hi * 16 + lo) / 255.0f;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}

}  // namespace

bool ReadColor(const Json& j, Color& out, ReadContext& ctx) {
  if (j.is_string()) {
    if (ParseHexColor(j.get<std::string>(), out)) return true;
    ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + DescribeJson(j));
    return false;
  }
  if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) {
      ctx.Error("expected a colour [r, g, b] or [r, g, b, a], found " + std::to_string(j.size()) + " values");
      return false;
    }
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        ctx.Error("expected colour components as numbers, found " + DescribeJson(j[i]));
        return false;
      }
      // Numbers are taken as they stand, neither divided by 255 as hex pairs are nor clamped.
      c[i] = j[i].get<float>();
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (j.is_object()) {
    // Absent keys keep these defaults, so {"r": 1} is opaque red.
    Color c{0, 0, 0, 1};
    for (auto& [k, v] : j.items()) {
      float* slot = k == "r" ? &c.r : k == "g" ? &c.g : k == "b" ? &c.b : k == "a" ? &c.a : nullptr;
      if (!slot || !v.is_number()) {
        ctx.Error("unexpected '" + k + "' in a colour");
        return false;
      }
      *slot = v.get<float>();
    }
    out = c;
    return true;
  }
  ctx.Error("expected a colour, found " + DescribeJson(j));
  return false;
}

bool ValueCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, ReadContext& ctx) {
  // Null and the empty string both clear the reference and count as a successful read.
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    out = TemplateRef();
    return true;
  }
  if (j.is_string()) {
    const std::string path = j.get<std::string>();
    // Loading here reports a bad path while the field that names it is being read; only the path
    // is stored in out.
    if (!Resources::LoadTemplate(path)) {
      ctx.Error("template '" + path + "' " +
                (Resources::Exists(path) ? "couldn't be loaded" : "not found (resources/" + path + ".prefab.json)"));
      return false;
    }
    out = TemplateRef(path);
    return true;
  }
  // A local id: an object of the same file serves as the original.
  Object* o = ctx.Resolve(j);
  if (!o) return false;
  // The id may name a component as well as an object; a component stands for the object it sits
  // on.
  auto* go = dynamic_cast<GameObject*>(o);
  if (!go) {
    auto* c = dynamic_cast<Component*>(o);
    go = c ? c->gameObject() : nullptr;
  }
  if (!go) return false;
  out = TemplateRef(go);
  return true;
}

void ValueCodec<TemplateRef>::Copy(const TemplateRef& src, TemplateRef& dst, const CopyContext& ctx) {
  // A live original goes through Remap, which picks the object the copy refers to. Without a live
  // object, as with a path, the reference is copied unchanged.
  if (GameObject* live = src.live()) dst = TemplateRef(static_cast<GameObject*>(ctx.Remap(live)));
  else dst = src;
}

}  // namespace engine
