// The string-table reader beside pugixml building its DOM of the same generated 5 MB table, and
// string look-ups per second. Goals: Parse at most 2x pugixml's time; at least 10 million look-ups a second.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "localization/xml_parser.h"

namespace {

struct Lang {
  const char* element;
  const char* tag;
  const char* sample;
};

const Lang kLangs[] = {
    {"English", "en", "The planet turns once around its axis"},
    {"German", "de", "Der Planet dreht sich einmal um seine Achse"},
    {"Spanish", "es", "El planeta gira una vez sobre su eje"},
    {"French", "fr", "La planète tourne une fois sur son axe"},
    {"Chinese", "zh", "行星绕其轴自转一周"},
    {"Japanese", "ja", "惑星は軸を中心に一回転します"},
    {"Russian", "ru", "Планета делает один оборот вокруг своей оси"},
    {"Korean", "ko", "행성은 축을 중심으로 한 번 회전합니다"},
    {"Italian", "it", "Il pianeta ruota una volta attorno al suo asse"},
    {"Vietnamese", "vi", "Hành tinh quay một vòng quanh trục của nó"},
};

// A basic table of about `bytes` characters: every line carries all ten languages.
std::string MakeTable(size_t bytes) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<body>\n  <Languages>\n";
  for (const Lang& l : kLangs) s += std::string("    <") + l.element + " tag=\"" + l.tag + "\" />\n";
  s += "  </Languages>\n  <Text>\n";
  for (int n = 0; s.size() < bytes; ++n) {
    std::string key = "key_" + std::to_string(n);
    s += "    <Line text=\"" + key + "\">\n";
    for (const Lang& l : kLangs)
      s += std::string("      <") + l.tag + ">" + l.sample + " " + std::to_string(n) + "</" + l.tag + ">\n";
    s += "    </Line>\n";
  }
  return s + "  </Text>\n</body>\n";
}

const std::string& Table() {
  static const std::string table = MakeTable(5u << 20);
  return table;
}

void BM_XMLParser_Parse(benchmark::State& state) {
  const std::string& t = Table();
  for (auto _ : state) {
    XMLTree root = XMLParser::Parse(t);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(t.size()));
}
BENCHMARK(BM_XMLParser_Parse)->Unit(benchmark::kMillisecond);

void BM_Pugixml_Dom(benchmark::State& state) {
  const std::string& t = Table();
  for (auto _ : state) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(t.data(), t.size());
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(t.size()));
}
BENCHMARK(BM_Pugixml_Dom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
