#include "items/column_choice.h"

#include <initializer_list>

#include "items/error.h"
#include "items/utf8.h"

namespace items {

namespace {

std::optional<std::size_t> header_column(const raw_record& first, std::string_view name) {
  const std::string wanted = normalised_header(name);
  for (std::size_t i = 0; i < first.fields.size(); ++i) {
    if (!wanted.empty() && normalised_header(first.fields[i].text) == wanted) return i;
  }
  return std::nullopt;
}

bool has_digit(std::string_view s) noexcept { return s.find_first_of("0123456789") != std::string_view::npos; }

std::string shown(const raw_field& f) {
  std::string text(trimmed_header(whole_characters(f.text)));
  if (f.too_long) text += "…";
  return text;
}

// "名称\n价格\n标题", the header's cells for a finding about it; "…"
// last for those left out.
std::string found_columns(const raw_record& first) {
  constexpr std::size_t most = 12;
  std::string out;
  std::size_t count = 0;
  for (const raw_field& f : first.fields) {
    if (normalised_header(f.text).empty()) continue;
    if (count == most) return out + "\n…";
    if (count++ > 0) out += "\n";
    out += shown(f);
  }
  return out;
}

findings::finding header_finding(findings::kind what, const raw_record& first) {
  findings::finding f;
  f.what = what;
  f.text = found_columns(first);
  return f;
}

void set(column_choice& c, column_role role, std::size_t column) {
  switch (role) {
    case column_role::keyword: c.keyword = column; break;
    case column_role::gid: c.gid = column; break;
    case column_role::level: c.level = column; break;
    case column_role::caption: c.caption = column; break;
    case column_role::copies: c.copies = column; break;
  }
}

const column_map_entry* chosen(const column_map& assigned, column_role role) {
  for (const column_map_entry& e : assigned) {
    if (e.role == role) return &e;
  }
  return nullptr;
}

bool contains_any(const std::string& text, std::initializer_list<std::string_view> parts) {
  for (const std::string_view p : parts) {
    if (text.find(p) != std::string::npos) return true;
  }
  return false;
}

// A column for a role no header name marks, guessed from its name ("商家编码",
// "名称"); for a suggestion only.
std::optional<std::size_t> likely_column(const raw_record& first, column_role role, const column_choice& c) {
  for (std::size_t i = 0; i < first.fields.size(); ++i) {
    if (c.keyword == i || c.gid == i) continue;
    const std::string name = normalised_header(first.fields[i].text);
    // A category's ID ("cid", "宝贝类目") is never an item's.
    if (role == column_role::gid && contains_any(name, {"cid", "类目", "分类", "category"})) continue;
    if (role == column_role::gid && contains_any(name, {"id", "编号", "编码", "货号", "代码"})) return i;
    if (role == column_role::keyword && contains_any(name, {"名称", "标题", "名", "title", "name", "词"})) return i;
  }
  return std::nullopt;
}

[[noreturn]] void refuse_header(const raw_record& first, column_choice c, findings::finding what) {
  const bool known_keyword = c.keyword.has_value();
  const bool known_gid = c.gid.has_value();
  std::vector<std::string> found;
  for (const raw_field& f : first.fields) {
    if (!normalised_header(f.text).empty()) found.push_back(shown(f));
  }
  std::string guesses;  // the guessed columns' headers
  for (const column_role role : {column_role::keyword, column_role::gid}) {
    if (c.of(role)) continue;
    const std::optional<std::size_t> column = likely_column(first, role, c);
    if (!column) {
      column_error e(std::move(what), std::move(found), "");
      e.keyword_found = known_keyword;
      e.gid_found = known_gid;
      throw e;
    }
    set(c, role, *column);
    guesses += (guesses.empty() ? "" : "\n") + c.header_name(*column);
  }
  std::string choice = "keyword=" + column_letters(*c.keyword) + ",gid=" + column_letters(*c.gid);
  what.part = choice;
  what.other = std::move(guesses);
  column_error e(std::move(what), std::move(found), std::move(choice));
  e.keyword_found = known_keyword;
  e.gid_found = known_gid;
  throw e;
}

void from_header(column_choice& c, const raw_record& first, const column_map& assigned) {
  c.has_header = true;
  for (const raw_field& f : first.fields) c.header.push_back(shown(f));
  std::vector<bool> used(first.fields.size(), false);
  std::vector<column_role> open;
  for (const column_role role : all_roles) {
    const column_map_entry* e = chosen(assigned, role);
    if (!e) {
      open.push_back(role);
      continue;
    }
    std::optional<std::size_t> column = header_column(first, e->column);
    if (!column) column = column_index(e->column);
    if (!column) {
      findings::finding f = header_finding(findings::kind::header_column_missing, first);
      f.part = e->column;
      throw error(std::move(f));
    }
    set(c, role, *column);
    if (*column < used.size()) used[*column] = true;
  }
  // Each role takes the column its best-ranked name marks ("关键词" before
  // "宝贝名称", "宝贝ID" before a plain "ID"), of those no other role has.
  for (const column_role role : open) {
    std::optional<std::size_t> found;
    header_rank best = header_rank::fallback;
    bool tie = false;
    std::optional<std::size_t> tied;
    for (std::size_t i = 0; i < first.fields.size(); ++i) {
      if (used[i]) continue;
      const std::optional<header_rank> rank = rank_as(first.fields[i].text, role);
      if (!rank) continue;
      if (!found || *rank < best) {
        found = i;
        best = *rank;
        tie = false;
      } else if (*rank == best && !tie) {
        tie = true;
        tied = i;
      }
    }
    if (!found) continue;
    if (tie) {
      findings::finding f;
      f.what = findings::kind::header_column_tie;
      f.part = std::string(choice_name(role)) + "=" + column_letters(*found);
      f.text = c.header_name(*found);
      f.detail = column_letters(*tied);
      f.other = c.header_name(*tied);
      throw error(std::move(f));
    }
    set(c, role, *found);
    used[*found] = true;
    if (best != header_rank::own && (role == column_role::keyword || role == column_role::gid)) c.shop_export = true;
  }
  if (!c.keyword && !c.gid) refuse_header(first, c, header_finding(findings::kind::header_without_columns, first));
  for (const column_role role : {column_role::keyword, column_role::gid}) {
    if (c.of(role)) continue;
    findings::finding f = header_finding(
        role == column_role::keyword ? findings::kind::header_without_keyword : findings::kind::header_without_gid,
        first);
    f.detail = role_header_names(role);
    refuse_header(first, c, std::move(f));
  }
}

void without_header(column_choice& c, const column_map& assigned) {
  if (assigned.empty()) {
    c.by_position = true;
    c.keyword = 0;
    c.gid = 1;
    c.level = 2;
    return;
  }
  for (const column_map_entry& e : assigned) {
    const std::optional<std::size_t> column = column_index(e.column);
    if (!column) throw error(list_finding(findings::kind::columns_need_header, {}, e.column));
    set(c, e.role, *column);
  }
  if (!c.keyword || !c.gid) throw error(list_finding(findings::kind::columns_need_both, {}));
}

}  // namespace

std::optional<std::size_t> column_choice::of(column_role role) const noexcept {
  switch (role) {
    case column_role::keyword: return keyword;
    case column_role::gid: return gid;
    case column_role::level: return level;
    case column_role::caption: return caption;
    case column_role::copies: return copies;
  }
  return std::nullopt;
}

std::string column_choice::header_name(std::size_t column) const {
  return column < header.size() && !normalised_header(header[column]).empty() ? header[column] : std::string();
}

findings::finding column_choice::in_column(findings::kind what, std::size_t column) const {
  findings::finding f;
  f.what = what;
  name_column(f, column);
  return f;
}

void column_choice::name_column(findings::finding& about, std::size_t column) const {
  about.part = column_letters(column);
  about.other = header_name(column);
}

std::string column_choice::describe() const {
  std::string out;
  for (const column_role role : all_roles) {
    const std::optional<std::size_t> column = of(role);
    if (!column) continue;
    if (!out.empty()) out += ", ";
    out += std::string(role_name(role)) + ": " + column_letters(*column);
    if (*column < header.size() && !normalised_header(header[*column]).empty()) out += " (" + header[*column] + ")";
  }
  if (by_position) out += " (no header row: by position)";
  return out;
}

bool is_header_row(const raw_record& first, const column_map& assigned) {
  if (first.fault) return false;
  for (const raw_field& f : first.fields) {
    if (is_known_header(f.text)) return true;
  }
  for (const column_map_entry& e : assigned) {
    if (header_column(first, e.column)) return true;
  }
  if (const column_map_entry* e = chosen(assigned, column_role::gid)) {
    if (const std::optional<std::size_t> column = column_index(e->column)) {
      const raw_field* f = first.field(*column);
      return f && !f->text.empty() && !has_digit(f->text);
    }
  }
  return false;
}

bool is_second_header(const raw_record& r, const column_choice& c) {
  if (r.fault || !c.has_header || !c.keyword || !c.gid) return false;
  const raw_field* keyword = r.field(*c.keyword);
  const raw_field* gid = r.field(*c.gid);
  return keyword && gid && rank_as(keyword->text, column_role::keyword) && rank_as(gid->text, column_role::gid);
}

column_choice choose_columns(const raw_record* first, const column_map& assigned) {
  column_choice c;
  if (first && is_header_row(*first, assigned)) {
    from_header(c, *first, assigned);
  } else {
    without_header(c, assigned);
  }
  return c;
}

}  // namespace items
