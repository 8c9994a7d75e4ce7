#include "items/shared_strings.h"

#include "items/error.h"
#include "items/expat_parser.h"

namespace items {

namespace {

class table_reader final : public bounded_xml::handler {
 public:
  table_reader(shared_strings& table, std::size_t keep, std::uint64_t most_strings, findings::finding too_many)
      : table_(table), keep_(keep), most_strings_(most_strings), too_many_(std::move(too_many)) {}

  void attach(bounded_xml& xml) { xml_ = &xml; }

  void start(std::string_view element, const XML_Char**) override {
    if (element == "si") {
      in_item_ = true;
      item_.clear();
      text_ = {};
    } else if (in_item_) {
      text_.start(element);
    }
  }

  void end(std::string_view element) override {
    if (element == "si") {
      in_item_ = false;
      if (table_.size() >= most_strings_) return xml_->fail(too_many_);
      table_.add(item_);
    } else if (in_item_) {
      text_.end(element);
    }
  }

  void text(std::string_view s) override {
    if (!in_item_ || !text_.collecting() || item_.size() >= keep_) return;
    item_.append(s.substr(0, keep_ - item_.size()));
  }

 private:
  shared_strings& table_;
  std::size_t keep_;
  std::uint64_t most_strings_;
  findings::finding too_many_;
  bounded_xml* xml_ = nullptr;
  bool in_item_ = false;
  std::string item_;
  string_item_text text_;
};

}  // namespace

shared_strings::shared_strings(chunk_source& part, std::size_t keep, const xml_bounds& bounds,
                               const std::string& workbook, const std::string& part_name) {
  // Each string counts against the budget as a reader's bookkeeping of it
  // would, so a table of millions of empty strings is refused as soon as it
  // passes the budget, not after hundreds of megabytes of markup.
  table_reader reader(*this, keep, bounds.output_bytes / string_cost,
                      bound_finding(findings::kind::list_unpacks_too_large, workbook, bounds.output_bytes));
  bounded_xml xml(part, reader, bounds, workbook, part_name);
  reader.attach(xml);
  while (xml.parse()) {
  }
  parsed_ = xml.output();
}

void shared_strings::add(std::string_view text) {
  if (size_ % mark_every == 0) marks_.push_back(static_cast<std::uint32_t>(pool_.size()));
  for (std::size_t n = text.size();; n >>= 7) {
    pool_ += static_cast<char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
    if (n <= 0x7F) break;
  }
  pool_ += text;
  ++size_;
}

std::string_view shared_strings::at(std::size_t i) const noexcept {
  std::size_t at = marks_[i / mark_every];
  for (std::size_t skip = i % mark_every;; --skip) {
    std::size_t length = 0;
    for (unsigned shift = 0;; shift += 7) {
      const auto b = static_cast<unsigned char>(pool_[at++]);
      length |= static_cast<std::size_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) break;
    }
    if (skip == 0) return std::string_view(pool_).substr(at, length);
    at += length;
  }
}

}  // namespace items
