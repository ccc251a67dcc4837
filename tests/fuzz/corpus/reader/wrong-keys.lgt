SunColor 1.2 3.4 5.6
lightingset "lower"
	suncolor 9.9 9.9 9.9
suncolor	1.1
