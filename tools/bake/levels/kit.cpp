/*
 * Ties the keys of a kit's document to the members they fill, with one Describe for each struct
 * and Kit's drawing on the others. Members listed as Optional have their defaults in the struct
 * itself, so a change of default belongs there.
 */
#include "bake/levels/kit.h"

namespace bake {

void Paving::Describe(Schema<Paving>& schema) {
    schema.Optional("pattern", &Paving::pattern);
    schema.Required("colors", &Paving::colors);
    schema.Optional("cover", &Paving::cover);
    schema.Optional("cracks", &Paving::cracks);
}

void Walling::Describe(Schema<Walling>& schema) {
    schema.Optional("style", &Walling::style);
    schema.Required("colors", &Walling::colors);
    schema.Required("heights", &Walling::heights);
    schema.Optional("posts", &Walling::posts);
    schema.Optional("postWidth", &Walling::postWidth);
    schema.Optional("railing", &Walling::railing);
}

void Prop::Describe(Schema<Prop>& schema) {
    schema.Required("model", &Prop::model);
    schema.Optional("scale", &Prop::scale);
    schema.Optional("turn", &Prop::turn);
    schema.Optional("tint", &Prop::tint);
    schema.Optional("children", &Prop::children);
}

void Kit::Describe(Schema<Kit>& schema) {
    schema.Required("floor", &Kit::floor);
    schema.Required("inlay", &Kit::inlay);
    schema.Required("soil", &Kit::soil);
    schema.Required("land", &Kit::land);
    // AddPit multiplies the colours of a pit's bottom by this one, so a kit that leaves it out
    // gets black bottoms.
    schema.Optional("abyss", &Kit::abyss);
    schema.Required("gate", &Kit::gate);
    schema.Required("walls", &Kit::walls);
    schema.Required("props", &Kit::props);
}

}  // namespace bake
