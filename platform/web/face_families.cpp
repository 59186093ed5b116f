#include "platform/web/face_families.h"

#include <map>

#include "platform/rules/face_substitutes.h"
#include "platform/web/dom.h"

namespace {

void AddFamily(std::u16string& families, std::u16string_view name) {
    families += u'"';
    for (const char16_t unit : name) {
        if (unit != u'"' && unit != u'\\') {
            families += unit;
        }
    }
    families += u"\", ";
}

}  // namespace

std::u16string FaceFamilies(const std::u16string& face) {
    // The same few faces are asked for by every window: each list is made once.
    static auto* const made = new std::map<std::u16string, std::u16string>;
    if (const auto found = made->find(face); found != made->end()) {
        return found->second;
    }
    std::u16string families;
    AddFamily(families, face);
    // The list knows the Song face by either of its names; any other face has the
    // Chinese faces after it.
    const bool song = face == u"宋体" || face == u"SimSun";
    for (const char* substitute : FaceSubstitutes(song ? "宋体" : "")) {
        AddFamily(families, dom::LastText(qd_from_utf8(substitute)));
    }
    AddFamily(families, u"quorlin-song");
    return made->emplace(face, families + u"serif").first->second;
}

void SetFace(int handle, const toolkit::Face& face) {
    const std::u16string families = FaceFamilies(face.name);
    qd_set_font(handle, families.c_str(), face.pointSize, face.weight, face.italic ? 1 : 0);
}
