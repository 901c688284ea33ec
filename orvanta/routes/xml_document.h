#pragma once

#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The XML route files through libxml2: a document read into libxml2's tree
// (with the first error and its line when it is not well-formed), the
// element lookups the readers need, and a writer that builds the text with
// libxml2's text writer, never by pasting strings.
namespace orvanta::routes::detail {

struct TXmlDocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using TXmlDoc = std::unique_ptr<xmlDoc, TXmlDocFree>;

// Why a text is no XML document: libxml2's message and its line.
struct TXmlFault {
    std::string message;  // libxml2's words (English)
    int line = 0;
};

// The document of a text; nothing and the first fault when the text is not
// well-formed. No network, no external entities, no DTD loaded.
TXmlDoc ParseXml(std::string_view text, TXmlFault& fault);

// An element's name without its prefix.
std::string_view LocalName(const xmlNode* node);
// The element children of `node` named `name` (any namespace), in order.
std::vector<const xmlNode*> ChildElements(const xmlNode* node, std::string_view name);
// The first such child; nullptr when there is none.
const xmlNode* ChildElement(const xmlNode* node, std::string_view name);
// The text inside an element, surrounding blanks removed.
std::string ElementText(const xmlNode* node);
// The text of the first child named `name`; nothing without one.
std::optional<std::string> ChildText(const xmlNode* node, std::string_view name);
// An attribute's value (no namespace); nothing without it.
std::optional<std::string> Attribute(const xmlNode* node, std::string_view name);
// The element's namespace, empty without one.
std::string_view NamespaceOf(const xmlNode* node);
// The line the element starts on.
int LineOf(const xmlNode* node);

// A document written element by element. A failure of libxml2 anywhere is
// remembered and makes Finish give nothing.
class TXmlWriter {
public:
    TXmlWriter();
    ~TXmlWriter();
    TXmlWriter(const TXmlWriter&) = delete;
    TXmlWriter& operator=(const TXmlWriter&) = delete;

    // The root element in `ns` (the document's default namespace).
    void StartRoot(std::string_view name, std::string_view ns);
    void Start(std::string_view name);
    // An element with a prefix of its own and its namespace declared on it.
    void StartPrefixed(std::string_view prefix, std::string_view name, std::string_view ns);
    void Attribute(std::string_view name, std::string_view value);
    // Text inside the element begun last.
    void Text(std::string_view text);
    // A whole element holding `text` (written as <name/> when it is empty).
    void Element(std::string_view name, std::string_view text);
    void End();
    // The document's bytes (UTF-8); nothing when libxml2 failed.
    std::optional<std::string> Finish();

private:
    void Check(int result);

    xmlBuffer* buffer_ = nullptr;
    xmlTextWriter* writer_ = nullptr;
    bool ok_ = true;
};

}  // namespace orvanta::routes::detail
