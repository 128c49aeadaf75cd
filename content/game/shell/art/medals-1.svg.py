import medal

medal.page(1)
