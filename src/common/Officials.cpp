/*
 * Holds one fixed table of position codes and names, built on the first call and shared by every
 * caller through a const reference that stays usable until the program ends.
 */
#include "common/Officials.h"

#include "common/LayoutsSmall.h"

namespace officials {

const std::vector<std::pair<int, const char*>>& deliveredPositions() {
    static const std::vector<std::pair<int, const char*>> p = {
        {1, "Kepala Desa"},       {2, "Kepala Dusun"},     {3, "Sekretaris Desa"},
        {4, "Kaur Pemerintahan"}, {5, "Kaur Keuangan"},    {6, "Kaur Kesra"},
        {7, "Kaur Pembangunan"},  {8, "Kaur Umum"},        {9, "Staf"},
        {10, "BPD"},              {11, "LPMD"},            {Jabatan::KetuaRW, "RW"},
        {Jabatan::KetuaRT, "RT"},
    };
    return p;
}

}  // namespace officials
