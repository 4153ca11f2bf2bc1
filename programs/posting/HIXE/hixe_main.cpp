// HIXE0702: the posting program, started by the cash-receipts program.
#include "lib/frame/frame.h"
#include "programs/posting/HIXE/hixe_program.h"

int main() {
  hal::frame::StartUp("HIXE");
  // No rights check: the cash-receipts program, its only caller, checks them.
  const hal::PostingHandOff handOff = hal::hixe::ArriveOrLeave();
  const hal::catalogue::Catalogue& catalogue = hal::frame::LoadCatalogue(hal::hixe::CatalogueSections());
  hal::hixe::RunHixe(catalogue, handOff);
}
