/* The document writer module: page documents from sheet pictures. */
