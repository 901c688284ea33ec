#include "routes/xml_route_parts.h"

namespace orvanta::routes::detail {

TRouteReading NotXml(const std::string& fileName, const TXmlFault& fault) {
    return NoRoute(FileError(fileName, fault.line, "файл XML повреждён (" + fault.message + ")",
                             "the XML is damaged (" + fault.message + ")"));
}

TRouteReading WrongRoot(const std::string& fileName, const xmlNode* root, std::string_view expected) {
    const std::string found(LocalName(root));
    return NoRoute(FileError(fileName, LineOf(root),
                             "корневой элемент «" + found + "», а ожидался «" + std::string(expected) + "»",
                             "the root element is '" + found + "', expected '" + std::string(expected) + "'"));
}

std::optional<TRouteFileError> ReadCoordinate(const std::string& fileName, const xmlNode* node,
                                              const std::optional<std::string>& text, bool latitude, double& deg) {
    const std::string ru = latitude ? "широта" : "долгота";
    const std::string en = latitude ? "latitude" : "longitude";
    if (!text) return FileError(fileName, LineOf(node), "нет значения: " + ru, "no " + en);
    const auto value = DegreesNumber(*text);
    if (!value)
        return FileError(fileName, LineOf(node), "неверная " + ru + " «" + *text + "»",
                         "bad " + en + " '" + *text + "'");
    deg = *value;
    return std::nullopt;
}

TRouteWriting NotWritten(const std::string& fileName) {
    TRouteWriting writing;
    writing.error = FileError(fileName, 0, "libxml2 не смогла записать XML", "libxml2 failed to write the XML");
    return writing;
}

}  // namespace orvanta::routes::detail
