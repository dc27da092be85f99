// Puts a LaserJet into the page and font state that the printed charts and reports assume: portrait, Roman-8,
// fixed-pitch 10 characters per inch at 12 points, upright and medium, six lines per inch.
#pragma once

void prn_hpl_page_setup();
