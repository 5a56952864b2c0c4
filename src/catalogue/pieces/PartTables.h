#pragma once

#include <string_view>
#include <vector>

#include "catalogue/pieces/Piece.h"
#include "framework/tables/GeneratedTable.h"

namespace tilewyrm::catalogue {

/// The pieces worn on one body part, by id.
const GeneratedTable<Piece>& PiecesOf(BodyPart part);

/// Every piece of the wardrobe, body part by body part.
std::vector<const Piece*> AllPieces();

/// The piece with this `resourceid`. Throws when there is none.
const Piece& PieceNamed(std::string_view name);

/// The table of one body part.
template <BodyPart part>
struct PartTable {
    static const GeneratedTable<Piece>& list() { return PiecesOf(part); }
};

using makeup = PartTable<BodyPart::Makeup>;
using sort = PartTable<BodyPart::Sort>;
using hairfront = PartTable<BodyPart::HairFront>;
using face = PartTable<BodyPart::Face>;
using neck = PartTable<BodyPart::Neck>;
using bag = PartTable<BodyPart::Bag>;
using coat = PartTable<BodyPart::Coat>;
using dress = PartTable<BodyPart::Dress>;
using shirt = PartTable<BodyPart::Shirt>;
using skirt = PartTable<BodyPart::Skirt>;
using shoes = PartTable<BodyPart::Shoes>;
using trousers = PartTable<BodyPart::Trousers>;
using socks = PartTable<BodyPart::Socks>;
using hairbehind = PartTable<BodyPart::HairBehind>;
using wing = PartTable<BodyPart::Wing>;

using Class_makeup = Piece;
using Class_sort = Piece;
using Class_hairfront = Piece;
using Class_face = Piece;
using Class_neck = Piece;
using Class_bag = Piece;
using Class_coat = Piece;
using Class_dress = Piece;
using Class_shirt = Piece;
using Class_skirt = Piece;
using Class_shoes = Piece;
using Class_trousers = Piece;
using Class_socks = Piece;
using Class_hairbehind = Piece;
using Class_wing = Piece;

/// A sheet with neither columns nor rows yet.
template <class Row>
struct BlankTable {
    static const GeneratedTable<Row>& list() {
        static const GeneratedTable<Row> table;
        return table;
    }
};

struct Class_background {};
struct Class_body {};
using background = BlankTable<Class_background>;
using body = BlankTable<Class_body>;

}  // namespace tilewyrm::catalogue
