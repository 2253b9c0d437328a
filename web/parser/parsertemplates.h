#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/fileio.h"
#include "web/parser/parsersettings.h"

namespace quorvel {

// A template name as «+» stores it: every character that is not a Latin
// letter, a digit or a letter А-я becomes "_" ("Мой шаблон!" gives
// "Мой_шаблон_"). Windows-1251 in and out.
std::string cleanTemplateName(std::string_view name);

// The one line of a template file: «Тайминг», «Адрес», the texts, markers,
// flags ("1"/"0"), folder, prefix and counter as 20 fields, each followed
// by "|". Texts are packed, so a "|" or a line break inside one cannot
// shift the fields after it.
std::string templateLine(const ParserSettings& settings);

// Takes the fields of a template line in order, each up to the next "|",
// for as long as a "|" remains, into settings (the items a template does
// not hold stay as they are). A first field that is not a whole number
// changes nothing: false, with the field in badNumber.
bool readTemplateLine(std::string_view line, ParserSettings& settings, std::string& badNumber);

// The parser's templates: the name list "sh_pars.txt" in the data folder
// and one file per template, NAME.txt, in the "pars" subfolder, where no
// template name can meet a data file of the program. Templates saved
// beside the data files by earlier versions are still read from there.
class ParserTemplates {
  public:
    explicit ParserTemplates(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

    // The names of the list, in order; none when the list file is missing.
    std::vector<std::string> names() const;

    // Writes the template file of a clean name (replacing an earlier one),
    // and adds the name to the list when it is not there yet.
    IoError save(const std::string& name, const ParserSettings& settings) const;

    // What loading a template gave.
    enum class Load { Loaded, Missing, BadNumber, Failed };
    // Reads the first line of the template's file into settings. With
    // BadNumber, detail is the first field; with Failed, the file error.
    Load load(const std::string& name, ParserSettings& settings, std::string& detail) const;

    // The file a template is saved to.
    std::string fileOf(const std::string& name) const;

  private:
    std::string listFile() const;

    std::string dataFolder_;
};

} // namespace quorvel
