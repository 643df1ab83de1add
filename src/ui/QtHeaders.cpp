// Only the carrier of the precompiled Qt headers that every room of the window reuses.
